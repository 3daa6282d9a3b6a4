# Opens a written report with another program and checks what it reads: the headings in their
# order, the accented letters and the project name as typed.
#   -DSTRUMENTO=<relazione_campione> -DJPEG=<figure> -DCARTELLA=<work folder>
#   -DMODO=libreoffice (soffice to PDF, then pdftotext and pdfimages) or pandoc (RTF to text)
# A missing program skips the test: the output then says "SKIPPED:".

if(MODO STREQUAL "libreoffice")
  find_program(SOFFICE NAMES soffice libreoffice)
  find_program(PDFTOTEXT pdftotext)
  find_program(PDFIMAGES pdfimages)
  if(NOT SOFFICE OR NOT PDFTOTEXT OR NOT PDFIMAGES)
    message("SKIPPED: soffice, pdftotext or pdfimages is not installed")
    return()
  endif()
else()
  find_program(PANDOC pandoc)
  if(NOT PANDOC)
    message("SKIPPED: pandoc is not installed")
    return()
  endif()
endif()

file(REMOVE_RECURSE "${CARTELLA}")
file(MAKE_DIRECTORY "${CARTELLA}")
set(rtf "${CARTELLA}/relazione.rtf")
execute_process(COMMAND "${STRUMENTO}" "${rtf}" "${JPEG}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the report was not written (${rc})")
endif()

if(MODO STREQUAL "libreoffice")
  # A private profile, so that other runs of the program do not collide with this one.
  execute_process(COMMAND "${SOFFICE}" "-env:UserInstallation=file://${CARTELLA}/profilo" --headless
                          --convert-to pdf --outdir "${CARTELLA}" "${rtf}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 150)
  if(NOT rc EQUAL 0 OR NOT EXISTS "${CARTELLA}/relazione.pdf")
    message(FATAL_ERROR "soffice did not convert the report (${rc}): ${out} ${err}")
  endif()
  execute_process(COMMAND "${PDFTOTEXT}" -enc UTF-8 "${CARTELLA}/relazione.pdf" "${CARTELLA}/relazione.txt"
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "pdftotext failed (${rc})")
  endif()
  file(READ "${CARTELLA}/relazione.txt" testo)
  execute_process(COMMAND "${PDFIMAGES}" -list "${CARTELLA}/relazione.pdf" OUTPUT_VARIABLE immagini)
  string(REGEX MATCHALL "\n +[0-9]+ +[0-9]+ +image" righe "${immagini}")
  list(LENGTH righe n)
  if(NOT n EQUAL 1)
    message(FATAL_ERROR "the PDF holds ${n} pictures, not the one figure:\n${immagini}")
  endif()
  set(attesi "Progetto:" "Vall{e} \\ d'Aosta" "Progettista:" "Niccolò Perché" "Relazione di calcolo"
             "Richiami teorici" "Analisi bidimensionale" "Modello di calcolo" "velocità"
             "dall’angolo" "Equazioni" "Dati" "Fig. 1 - Geometria" "Risultati"
             "Dichiarazioni secondo N.T.C. 2008/2018 (punto 10.2)" "Affidabilità dei codici di calcolo"
             "( Niccolò Perché )" "Indice" "Richiami teorici" "Dichiarazioni secondo")
else()
  execute_process(COMMAND "${PANDOC}" -f rtf -t plain --wrap=none "${rtf}" -o "${CARTELLA}/relazione.txt"
                  RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "pandoc did not read the report (${rc}): ${err}")
  endif()
  file(READ "${CARTELLA}/relazione.txt" testo)
  set(attesi "Progetto:" "Vall{e} \\ d'Aosta" "Niccolò Perché" "Richiami teorici" "Analisi bidimensionale"
             "Modello di calcolo" "velocità" "dall’angolo" "Equazioni" "Dati" "Fig. 1 - Geometria" "Risultati"
             "Dichiarazioni secondo N.T.C. 2008/2018 (punto 10.2)" "Affidabilità dei codici di calcolo"
             "( Niccolò Perché )" "Indice")
endif()

# Each expected text after the previous one.
set(resto "${testo}")
foreach(a IN LISTS attesi)
  string(FIND "${resto}" "${a}" pos)
  if(pos EQUAL -1)
    message(FATAL_ERROR "\"${a}\" is missing or out of order in the text read (${MODO}):\n${testo}")
  endif()
  string(LENGTH "${a}" l)
  math(EXPR pos "${pos} + ${l}")
  string(SUBSTRING "${resto}" ${pos} -1 resto)
endforeach()
message(STATUS "${MODO}: ${rtf} read as written")
