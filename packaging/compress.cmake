# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Compresses a man page or the changelog as Debian's policy wants them: gzip -9 without a name or
# time stamp in the header, so that the same text always gives the same bytes. With VERSION, the
# source field of a man page's .TH line becomes "Quorvane <VERSION>", the project's version.
# Run as: cmake -DINPUT=<file> -DOUTPUT=<file.gz> [-DVERSION=<x.y.z>] -P compress.cmake
file(READ ${INPUT} text)
if(DEFINED VERSION)
  string(REGEX REPLACE "(\\.TH [^\n]*)\"Quorvane [^\"\n]*\"" "\\1\"Quorvane ${VERSION}\"" text
                       "${text}")
endif()
set(plain ${OUTPUT}.plain)
file(WRITE ${plain} "${text}")
execute_process(COMMAND gzip -9 -n -c ${plain} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE result)
file(REMOVE ${plain})
if(NOT result EQUAL 0)
  message(FATAL_ERROR "gzip failed on ${INPUT}: ${result}")
endif()
