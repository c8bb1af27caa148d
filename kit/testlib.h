// Our contest kit for test generators and input validators.
//
//   registerValidation(argc, argv)  validator mode: `inf` reads standard input strictly
//   registerGen(argc, argv, 1)      generator mode: `rnd` seeded from the command line
//   inf.readInt / readIntegers / readChar / readEoln / readEof     strict reading
//   rnd.next / any / perm, shuffle                                  reproducible draws
//   opt<T>(index), opt<T>(key)                                      command-line options
//   quitf, ensuref, setTestCase                                     verdicts and messages
//
// Every failure prints one line "FAIL <message>" on standard error and exits with status 3.
#pragma once

#include "testlib/quit.h"
#include "testlib/instream.h"
#include "testlib/random.h"
#include "testlib/options.h"
#include "testlib/register.h"
