# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# Linux's own tests: the hangs only Linux can bound, its sound servers, its
# X11, Wayland and desktop settings, AT-SPI and Orca, and its package.
# Included from tests/CMakeLists.txt.
# A hung load holds Windows' loader lock for the whole process, and a pipe's
# open there does not wait.
zd_test(test_hangs fakes.h wav.h)
target_link_libraries(test_hangs PRIVATE feedback sdlsound)
target_compile_definitions(test_hangs PRIVATE ZD_SOUNDS_DIR="${PROJECT_SOURCE_DIR}/sounds")

# The sound cues against real sound servers, each run by sound_server.sh in
# a session of its own.
add_executable(test_soundserver test_soundserver.cpp heard.h wav.h)
target_link_libraries(test_soundserver PRIVATE feedback Qt6::Test)
target_include_directories(test_soundserver PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
add_dependencies(test_soundserver sound-module)
target_compile_definitions(test_soundserver PRIVATE ZD_SOUNDS_DIR="${PROJECT_SOURCE_DIR}/sounds"
                                                    ZD_SOUND_MODULE="$<TARGET_FILE:sound-module>")
zd_warnings(test_soundserver)
foreach(server pipewire pulseaudio)
    zd_add_test(NAME sound_${server} LABELS ${server}
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/sound_server.sh run ${server}
                $<TARGET_FILE:test_soundserver>)
    # Alone: the cues are compared sample for sample with what the sink
    # played, and a machine busy with the rest of the suite leaves gaps in
    # the sound that are not the game's.
    set_tests_properties(sound_${server} PROPERTIES ENVIRONMENT "${zd_test_env}" TIMEOUT 300
                         RUN_SERIAL TRUE)
endforeach()
# The same comparison from outside a program, for one that plays to the
# sink in a process of its own (the Windows program under Wine).
add_executable(heard_cue heard_cue.cpp heard.h wav.h)
target_link_libraries(heard_cue PRIVATE Qt6::Core)
zd_warnings(heard_cue)

# The real program with no display to open.
zd_add_test(NAME no_display LABELS unit
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/no_display_test.sh $<TARGET_FILE:zembra-dazod>
            ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/platforms/libqxcb.so)

# The real program in a real window, under an Xvfb server of each test's own.
set(zd_xvfb ${CMAKE_CURRENT_SOURCE_DIR}/with-xvfb.sh)
# That server keeps its clients, and what they set, when its last one leaves.
zd_add_test(NAME xvfb_kept LABELS x11
    COMMAND ${zd_xvfb} ${CMAKE_CURRENT_SOURCE_DIR}/xvfb_kept_test.sh)
# name, script, sounds: the game must play the same without its sounds
# folder and with damaged sound files.
set(zd_e2e
    e2e_start e2e_start ${PROJECT_SOURCE_DIR}/sounds
    e2e_play e2e_play ${PROJECT_SOURCE_DIR}/sounds
    e2e_play_no_sounds e2e_play none
    e2e_play_broken_sounds e2e_play broken
    e2e_over e2e_over ${PROJECT_SOURCE_DIR}/sounds
    e2e_signals e2e_signals ${PROJECT_SOURCE_DIR}/sounds)
while(zd_e2e)
    list(POP_FRONT zd_e2e name script sounds)
    zd_add_test(NAME ${name} LABELS x11
        COMMAND ${zd_xvfb}
                ${CMAKE_CURRENT_SOURCE_DIR}/${script}.sh $<TARGET_FILE:zembra-dazod> ${sounds})
    # A real window: the X platform, not offscreen.
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${zd_test_env};QT_QPA_PLATFORM=xcb")
endwhile()
# The Windows program as a player gets it, played under Wine from outside as
# the tests above play Linux's, each in a Wine prefix of its own: a Windows
# build of this source (scripts/test --windows sets it) gives the zip a
# player downloads, made (or found up to date) once a run by the wine_game
# fixture. Its cues are heard at a PipeWire server's sink, alone for the
# reason the sound-server tests are.
set(ZD_WINDOWS_BUILD "" CACHE PATH "A Windows build of this source, whose program the wine tests play")
if(ZD_WINDOWS_BUILD)
    set(zd_windows_game ${ZD_WINDOWS_BUILD}/zembra-dazod-${PROJECT_VERSION}-windows-x86_64.zip)
    zd_add_test(NAME wine_game LABELS windows
        COMMAND ${CMAKE_COMMAND} --build ${ZD_WINDOWS_BUILD} --target windows-zip)
    set_tests_properties(wine_game PROPERTIES FIXTURES_SETUP wine_game)
    foreach(script wine_play wine_lists wine_frames)
        zd_add_test(NAME ${script} LABELS windows x11
            COMMAND ${zd_xvfb} ${CMAKE_CURRENT_SOURCE_DIR}/${script}.sh ${zd_windows_game})
    endforeach()
    zd_add_test(NAME wine_sound LABELS windows x11 pipewire
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/sound_server.sh run pipewire
                ${zd_xvfb} ${CMAKE_CURRENT_SOURCE_DIR}/wine_sound.sh ${zd_windows_game}
                ${PROJECT_SOURCE_DIR}/sounds $<TARGET_FILE:heard_cue>)
    set_tests_properties(wine_sound PROPERTIES RUN_SERIAL TRUE)
    set_tests_properties(wine_play wine_lists wine_frames wine_sound PROPERTIES
        FIXTURES_REQUIRED wine_game TIMEOUT 300)
endif()
# The page as a web host serves it, played from outside in three browser
# engines, each reading the page's DOM: a web build of this source
# (scripts/test --web sets it) gives the zip, made (or found up to date)
# once a run by the web_game fixture. Each scenario of web_scenarios.py is a
# test per engine (web_ENGINE_SCENARIO); Chromium's own checks are
# web_CHECK. WebKit's MiniBrowser has no headless mode: it runs on an X
# server of its own. The cues are heard at a sound server's sink.
set(ZD_WEB_BUILD "" CACHE PATH "A web build of this source, whose page the web tests play")
if(ZD_WEB_BUILD)
    set(zd_web_game ${ZD_WEB_BUILD}/zembra-dazod-${PROJECT_VERSION}-web.zip)
    zd_add_test(NAME web_game LABELS web
        COMMAND ${CMAKE_COMMAND} --build ${ZD_WEB_BUILD} --target web-zip)
    set_tests_properties(web_game PROPERTIES FIXTURES_SETUP web_game)
    set(zd_web_play ${CMAKE_CURRENT_SOURCE_DIR}/web_play.py)
    set(zd_web_args ${zd_web_game} ${PROJECT_SOURCE_DIR}/lists ${PROJECT_SOURCE_DIR}/sounds)
    set(zd_web_tests "")
    # Each engine's labels beyond web, and what it runs under.
    set(zd_web_labels_firefox firefox)
    set(zd_web_labels_webkit webkit)
    set(zd_web_under_webkit ${zd_xvfb})
    foreach(engine chromium firefox webkit)
        set(labels web ${zd_web_labels_${engine}})
        foreach(scenario win timeout wrong again badlist)
            zd_add_test(NAME web_${engine}_${scenario} LABELS ${labels}
                COMMAND ${zd_web_under_${engine}} ${zd_web_play} ${engine} ${scenario}
                        ${zd_web_args})
            list(APPEND zd_web_tests web_${engine}_${scenario})
        endforeach()
        zd_add_test(NAME web_${engine}_cues LABELS ${labels} pulseaudio
            COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/sound_server.sh run pulseaudio
                    ${zd_web_under_${engine}} ${zd_web_play} ${engine} cues ${zd_web_args})
        list(APPEND zd_web_tests web_${engine}_cues)
    endforeach()
    foreach(check phone zoom a11y offline colours textsize)
        zd_add_test(NAME web_${check} LABELS web
            COMMAND ${zd_web_play} chromium ${check} ${zd_web_args})
        list(APPEND zd_web_tests web_${check})
    endforeach()
    set_tests_properties(${zd_web_tests} PROPERTIES FIXTURES_REQUIRED web_game TIMEOUT 300)
endif()
# A first run as a distribution's build makes it: a new HOME, and
# SOURCE_DATE_EPOCH set (older than the fonts), which slows every
# program's font set-up where the system's font cache is out of date.
zd_add_test(NAME e2e_first_run LABELS x11
    COMMAND ${zd_xvfb} ${CMAKE_CURRENT_SOURCE_DIR}/e2e_start.sh $<TARGET_FILE:zembra-dazod>
            ${PROJECT_SOURCE_DIR}/sounds)
set_tests_properties(e2e_first_run PROPERTIES ENVIRONMENT
    "${zd_test_env};QT_QPA_PLATFORM=xcb;E2E_FRESH_HOME=1;SOURCE_DATE_EPOCH=1700000000")

# The texts whole, Enter starting a game, focus and edges at 3:1 and the
# desktop's palette, under the settings desktops hand an X11 program; GNOME's
# dark style and high contrast also as only its portal reports them, on a
# session bus of the test's own. The portal's theme and Adwaita's styles are
# tried only where their plugins are installed (tests/needs.txt has them
# optional): the configuration says which it leaves out.
set(zd_settings default dpi144 dpi144-unscaled gnome gnome-large gnome-dark xfce kde
                portal-dark portal-highcontrast)
set(zd_qt_plugins ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS})
if(EXISTS ${zd_qt_plugins}/platformthemes/libqxdgdesktopportal.so)
    list(APPEND zd_settings gnome-portal)
else()
    message(STATUS "No Qt portal theme (qt6-xdgdesktopportal-platformtheme): "
                   "the desktop setting gnome-portal is not tried")
endif()
if(EXISTS ${zd_qt_plugins}/styles/adwaita.so)
    list(APPEND zd_settings adwaita-dark adwaita-highcontrast)
else()
    message(STATUS "No Adwaita style for Qt (adwaita-qt6): "
                   "the desktop settings adwaita-dark and adwaita-highcontrast are not tried")
endif()
add_executable(fake_portal fake_portal.cpp)
target_link_libraries(fake_portal PRIVATE Qt6::DBus)
zd_warnings(fake_portal)
add_executable(test_colours test_colours.cpp)
target_link_libraries(test_colours PRIVATE desktop game Qt6::DBus Qt6::Test)
zd_warnings(test_colours)
zd_add_test(NAME test_colours LABELS x11 desktop
    COMMAND ${zd_xvfb} dbus-run-session --
            ${CMAKE_CURRENT_SOURCE_DIR}/desktop_env.sh portal-dark $<TARGET_FILE:test_colours>)
set_tests_properties(test_colours PROPERTIES
    ENVIRONMENT "${zd_test_env};QT_QPA_PLATFORM=xcb;ZD_FAKE_PORTAL=$<TARGET_FILE:fake_portal>")
foreach(setting ${zd_settings})
    set(run ${zd_xvfb})
    if(setting MATCHES "^portal")
        list(APPEND run dbus-run-session --)
    endif()
    list(APPEND run ${CMAKE_CURRENT_SOURCE_DIR}/desktop_env.sh ${setting})
    zd_add_test(NAME test_fit_${setting} LABELS x11 desktop COMMAND ${run} $<TARGET_FILE:test_fit>)
    zd_add_test(NAME e2e_enter_${setting} LABELS x11 desktop
        COMMAND ${run} ${CMAKE_CURRENT_SOURCE_DIR}/e2e_start.sh $<TARGET_FILE:zembra-dazod> none)
    set_tests_properties(test_fit_${setting} e2e_enter_${setting} PROPERTIES
        ENVIRONMENT "${zd_test_env};QT_QPA_PLATFORM=xcb;ZD_FAKE_PORTAL=$<TARGET_FILE:fake_portal>")
endforeach()

# What assistive technology sees, and the Debian package, each with its own
# D-Bus session for the AT-SPI stack.
zd_add_test(NAME a11y LABELS x11 a11y
    COMMAND ${zd_xvfb} dbus-run-session --
            ${CMAKE_CURRENT_SOURCE_DIR}/a11y_test.sh $<TARGET_FILE:zembra-dazod>
            ${PROJECT_SOURCE_DIR}/sounds)
set_tests_properties(a11y PROPERTIES ENVIRONMENT "${zd_test_env};QT_QPA_PLATFORM=xcb")
# The real program under the Wayland compositors of weston, GNOME and KDE
# Plasma, with no X display; each compositor is a label of its own.
foreach(compositor weston mutter kwin)
    set(command dbus-run-session -- ${CMAKE_CURRENT_SOURCE_DIR}/wayland_test.sh
                ${compositor} $<TARGET_FILE:zembra-dazod>)
    set(labels wayland ${compositor} a11y)
    if(compositor STREQUAL weston)
        # Nested in an X server, so that its windows can be clicked.
        list(PREPEND command ${zd_xvfb})
        list(APPEND labels x11)
    endif()
    zd_add_test(NAME wayland_${compositor} LABELS ${labels} COMMAND ${command})
    set_tests_properties(wayland_${compositor} PROPERTIES ENVIRONMENT "${zd_test_env}")
endforeach()
# The game played by ear with the real screen reader; skipped where Orca's
# release is not known or no PID namespace can be made for it (in CI it
# fails).
zd_add_test(NAME orca LABELS x11 a11y orca
    COMMAND ${zd_xvfb} dbus-run-session --
            ${CMAKE_CURRENT_SOURCE_DIR}/orca_test.sh $<TARGET_FILE:zembra-dazod>
            ${PROJECT_SOURCE_DIR}/sounds)
set(zd_orca_env "${zd_test_env};QT_QPA_PLATFORM=xcb")
if(ZD_SANITIZE)
    # Qt 6.4's AT-SPI bridge leaks its copy of each key event that the
    # screen reader, slowed by the sanitizers, does not answer in time; the
    # other tests of the real program still check for leaks.
    list(APPEND zd_orca_env "ASAN_OPTIONS=detect_leaks=0")
endif()
set_tests_properties(orca PROPERTIES ENVIRONMENT "${zd_orca_env}" TIMEOUT 240)
# A package of a sanitizer build would be no package to ship.
if(NOT ZD_SANITIZE)
    zd_add_test(NAME package LABELS packaging x11 a11y
        COMMAND ${zd_xvfb} dbus-run-session --
                ${CMAKE_CURRENT_SOURCE_DIR}/package_test.sh ${PROJECT_SOURCE_DIR}
                ${PROJECT_BINARY_DIR})
    set_tests_properties(package PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb")
endif()

# Two builds of this source give the same program and package.
if(NOT ZD_SANITIZE)
    zd_add_test(NAME reproducible LABELS packaging
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/reproducible_test.sh ${PROJECT_SOURCE_DIR})
    set_tests_properties(reproducible PROPERTIES TIMEOUT 3000)
endif()

# The README's and docs/'s relative links and images lead to files and
# headings that are there.
zd_add_test(NAME docs_links LABELS unit
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/docs_links_test.sh ${PROJECT_SOURCE_DIR})

# The checks' roots' users get user ids of their own, also side by side.
zd_add_test(NAME root_uids LABELS unit
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/root_uids_test.sh ${PROJECT_SOURCE_DIR})

# Each test has a runtime folder of its own in the build folder: programs
# that find no XDG_RUNTIME_DIR (a distribution's build sets none) make one in
# /tmp (Qt, PulseAudio's client) and leave it there.
get_property(zd_tests DIRECTORY PROPERTY TESTS)
foreach(test ${zd_tests})
    set(runtime ${CMAKE_CURRENT_BINARY_DIR}/runtime/${test})
    file(MAKE_DIRECTORY ${runtime})
    file(CHMOD ${runtime} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT XDG_RUNTIME_DIR=${runtime})
endforeach()
