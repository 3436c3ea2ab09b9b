# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# The desktop's sound: the sound service the program links only loads the
# SDL2 one from the sound module when a game starts. Included from
# feedback/CMakeLists.txt.
target_sources(feedback PRIVATE modulesound.cpp modulesound.h soundmodule.h)

# The SDL2 sound service, and the module made of it. The module goes beside
# the program, where the program looks for it.
add_library(sdlsound STATIC sdlsound.cpp sdlsound.h soundworker.cpp soundworker.h audiosystem.h
                     cue.cpp cue.h)
target_include_directories(sdlsound PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(sdlsound PUBLIC game Qt6::Core PRIVATE SDL2::SDL2)
# The sound cards beneath whatever SDL plays through, as the platform has
# them (on Linux, ALSA's).
target_sources(sdlsound PRIVATE audiosystem_${ZD_AUDIO_SYSTEM}.cpp)
target_link_libraries(sdlsound PRIVATE ${ZD_AUDIO_SYSTEM_LIBS})
# Hidden, so that the module exports its one entry point and nothing else.
set_target_properties(sdlsound PROPERTIES POSITION_INDEPENDENT_CODE ON
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
zd_warnings(sdlsound)

add_library(sound-module MODULE sdlmodule.cpp soundmodule.h)
target_link_libraries(sound-module PRIVATE sdlsound)
set_target_properties(sound-module PROPERTIES
    OUTPUT_NAME zembra-dazod-sound PREFIX "" C_VISIBILITY_PRESET hidden
    CXX_VISIBILITY_PRESET hidden LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
# Only the entry point is exported, as the platform's linker is told.
zd_platform_module(sound-module)
zd_warnings(sound-module)
install(TARGETS sound-module LIBRARY DESTINATION ${ZD_PROGRAM_DIR})
