@echo off
rem Checks a solution on every case in the folder judge: check.cmd SOLUTION [SECONDS]
rem runs SOLUTION with each judge\N.in on its standard input, for at most
rem SECONDS (2 unless given) a case, and prints for each case: ok, wrong answer,
rem time limit exceeded or run-time error, where the right answer is judge\N.ans.
rem A watchdog beside each run ends it at the time limit with taskkill, which
rem ends any other program of the same name as well.
setlocal
if "%~1"=="" (
    echo usage: check.cmd SOLUTION [SECONDS]
    exit /b 2
)
set seconds=%~2
if "%seconds%"=="" set seconds=2
rem ping waits a second between its pings: one more ping than seconds.
set /a pings=seconds+1
for %%f in (judge\*.in) do call :check "%~1" "%%f"
rem The last watchdog waits out the time limit: let it finish before its files go.
ping -n %pings% 127.0.0.1 >nul
del /q running-*.txt killed-*.txt answer.txt 2>nul
goto :eof

:check
set case=%~n2
echo.> running-%case%.txt
start "" /b cmd /c "ping -n %pings% 127.0.0.1 >nul & if exist running-%case%.txt (echo.> killed-%case%.txt & taskkill /im %~nx1 /f >nul 2>&1)"
"%~1" < %2 > answer.txt
set status=%errorlevel%
del running-%case%.txt
set answer=
set /p answer=<answer.txt
set expected=
set /p expected=<"%~dpn2.ans"
if exist killed-%case%.txt (
    echo %~2: time limit exceeded
) else if not "%status%"=="0" (
    echo %~2: run-time error
) else if "%answer%"=="%expected%" (
    echo %~2: ok
) else (
    echo %~2: wrong answer
)
goto :eof
