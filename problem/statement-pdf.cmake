# Typesets the statement as PDF, for judges that show a PDF and do not
# typeset LaTeX themselves (DOMjudge): the statement as the package holds it,
# with the time and memory limits below its name and the samples below it,
# as the format's tools typeset it. Run by the build as
#   cmake -DPDFLATEX=... -DSTATEMENT=... -DLIST=... -DJUDGE=... -DOUTPUT=...
#         -DTIME_LIMIT=... -DMEMORY_LIMIT=... -DTIME=... -P statement-pdf.cmake
# STATEMENT is the package's problem.en.tex, LIST the case list, which says
# which cases are samples, JUDGE the judge folder with the samples' N.in and
# N.ans, TIME_LIMIT in seconds and MEMORY_LIMIT in MiB the package's limits,
# and TIME the date in seconds since 1970 that the PDF carries, so that one
# source makes the same bytes.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../cases/manifest.cmake")
read_case_list("${LIST}")

get_filename_component(output_folder "${OUTPUT}" DIRECTORY)
set(work "${output_folder}/statement-pdf")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
file(COPY_FILE "${STATEMENT}" "${work}/problem.en.tex")

set(samples "")
set(sample 0)
foreach(number IN LISTS case_numbers)
    if(NOT case_${number}_group STREQUAL "sample")
        continue()
    endif()
    math(EXPR sample "${sample} + 1")
    file(COPY_FILE "${JUDGE}/${number}.in" "${work}/sample-${sample}.in")
    file(COPY_FILE "${JUDGE}/${number}.ans" "${work}/sample-${sample}.ans")
    string(APPEND samples
           "\\sample{${sample}}{sample-${sample}.in}{sample-${sample}.ans}\n")
endforeach()

set(seconds seconds)
if(TIME_LIMIT EQUAL 1)
    set(seconds second)
endif()
set(limits "Time limit: ${TIME_LIMIT} ${seconds}\\quad Memory limit: ${MEMORY_LIMIT} MiB")

# The fonts are Latin Modern in T1, so that the braces and brackets are the
# typewriter font's own; the trailer's ID, which pdfTeX makes from the time
# and the file's path, is left out.
file(WRITE "${work}/statement.tex" [=[
\pdftrailerid{}
\documentclass[a4paper,11pt]{article}
\usepackage[T1]{fontenc}
\usepackage{lmodern}
\usepackage[margin=25mm]{geometry}
\usepackage{verbatim}
\pagestyle{empty}
\setlength{\parindent}{0pt}
\setlength{\parskip}{1ex}
\newcommand{\problemname}[1]{{\centering\LARGE\bfseries #1\par}\medskip
  {\centering\large\sffamily \packagelimits\par}\bigskip}
\newcommand{\sample}[3]{%
  \par\noindent
  \begin{minipage}[t]{0.48\textwidth}\textbf{Sample Input #1}\verbatiminput{#2}\end{minipage}%
  \hfill
  \begin{minipage}[t]{0.48\textwidth}\textbf{Sample Output #1}\verbatiminput{#3}\end{minipage}%
  \par\medskip}
]=] "\\newcommand{\\packagelimits}{${limits}}\n" [=[
\begin{document}
\input{problem.en.tex}
]=] "${samples}" "\\end{document}\n")

execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env SOURCE_DATE_EPOCH=${TIME} FORCE_SOURCE_DATE=1 TZ=UTC0
            "${PDFLATEX}" -interaction=nonstopmode -halt-on-error statement.tex
    WORKING_DIRECTORY "${work}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE log
    ERROR_VARIABLE log
)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PDFLATEX} could not typeset the statement:\n${log}")
endif()
file(COPY_FILE "${work}/statement.pdf" "${OUTPUT}")
file(REMOVE_RECURSE "${work}")
