# SPDX-FileCopyrightText: 2026 The Zembra Dazod developers
# SPDX-License-Identifier: MIT
# Draws the installer's side picture, the one its finish page shows at its
# left: the game's icon, its 128-pixel drawing, at the top of a strip of
# the 164x314 pixels NSIS's pages give it, shaded as the icon's letter tiles
# are, as the 24-bit BMP that NSIS takes. netpbm's tools draw it; what they
# write holds nothing of the machine or the time.
# Usage: cmake -DICON=data/icons/128x128.png -DOUT=side.bmp -P windows-side-picture.cmake
cmake_minimum_required(VERSION 3.25)
foreach(tool pngtopam pamgradient pamcomp ppmtobmp)
    string(TOUPPER ${tool} var)
    find_program(${var} ${tool})
    if(NOT ${var})
        message(FATAL_ERROR "No ${tool}: scripts/install-deps --windows installs netpbm")
    endif()
endforeach()
get_filename_component(dir ${OUT} DIRECTORY)
# The tiles' top and bottom colours; the icon 18 pixels from the top and
# from either side.
execute_process(COMMAND ${PNGTOPAM} -alphapam ${ICON}
    OUTPUT_FILE ${dir}/side-icon.pam COMMAND_ERROR_IS_FATAL ANY)
execute_process(
    COMMAND ${PAMGRADIENT} \#fff6dc \#fff6dc \#f0d999 \#f0d999 164 314
    COMMAND ${PAMCOMP} -xoff=18 -yoff=18 ${dir}/side-icon.pam
    COMMAND ${PPMTOBMP} -quiet -bpp=24
    OUTPUT_FILE ${OUT}.new COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${dir}/side-icon.pam)
file(RENAME ${OUT}.new ${OUT})
