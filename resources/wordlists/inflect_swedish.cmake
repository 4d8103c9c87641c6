# Writes every form of every word in DICTIONARY to OUTPUT. unmunch also makes forms that are forbidden or only occur
# inside compounds, so hunspell has the last word.
cmake_minimum_required(VERSION 3.25)

set(ENV{LC_ALL} C.UTF-8)
execute_process(
    COMMAND ${UNMUNCH} ${DICTIONARY}.dic ${DICTIONARY}.aff
    COMMAND cut -d/ -f1
    COMMAND grep -axE "[a-z]*((å|ä|ö)[a-z]*)*"
    COMMAND ${HUNSPELL} -i UTF-8 -d ${DICTIONARY} -p /dev/null -G
    OUTPUT_FILE ${OUTPUT}
    ERROR_QUIET
    COMMAND_ERROR_IS_FATAL ANY)
