// The two ways a program enters the kit; each is the first statement of main.
//
// registerGen(argc, argv, 1): generator mode. Parses the options and seeds rnd from every
// byte of every argument after the program name. Version 1 is the only generator version.
//
// registerValidation(argc, argv): validator mode. inf reads standard input strictly. The
// command line holds only the validator options, as "--key value" or "--key=value":
//   --testset NAME, --group NAME          recorded in the test overview log
//   --testOverviewLogFileName FILE        write the test overview log to FILE
//   --testMarkupFileName FILE             write the test markup to FILE
//   --testCase N                          write test case N (see setTestCase) ...
//   --testCaseFileName FILE               ... to FILE instead of standard output
// Anything else is a kit failure. When the validator returns, the kit checks that the
// input was read to its end (a failure otherwise) and only then writes what was asked.
#pragma once

void registerGen(int argc, char* argv[], int version);
void registerValidation(int argc, char* argv[]);
