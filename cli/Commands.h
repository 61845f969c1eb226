#pragma once

struct CommandLine;

// The commands; each returns the exit code (see CliErrors.h).
int RunScan(const CommandLine& line);
int RunClean(const CommandLine& line);
int RunSchedule(const CommandLine& line);
int RunKeep(const CommandLine& line);
int RunRestore(const CommandLine& line);
