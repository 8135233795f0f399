# cmake -DFONTFORGE=... -DINPUT=face.otf -DOUTPUT=face.ttf -P convert_font.cmake
# Converts one OpenType face to TrueType, keeping fontforge's start-up chatter out of the build output.
execute_process(
  COMMAND ${FONTFORGE} -quiet -lang=ff -c "Open($1); Generate($2)" ${INPUT} ${OUTPUT}
  RESULT_VARIABLE result OUTPUT_VARIABLE chatter ERROR_VARIABLE chatter)
if(NOT result EQUAL 0 OR NOT EXISTS ${OUTPUT})
  message(FATAL_ERROR "fontforge could not convert ${INPUT}:\n${chatter}")
endif()
