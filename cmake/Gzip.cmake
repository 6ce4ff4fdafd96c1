# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DGZIP=<gzip> -DINPUT=<file> -DOUTPUT=<file.gz> -P Gzip.cmake
# Compresses as Debian wants it: the best compression, and neither the name
# nor the time of the file in the header, so that two builds of the same
# text give the same bytes.
execute_process(COMMAND ${GZIP} -9 --no-name --stdout ${INPUT} OUTPUT_FILE ${OUTPUT}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    file(REMOVE ${OUTPUT})
    message(FATAL_ERROR "gzip ${INPUT} failed: ${result}")
endif()
