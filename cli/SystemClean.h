#pragma once

struct CommandLine;

// What a system clean (scan --system, clean --system) needs before it walks: root, whose
// files the system types are. Throws UsageError saying so when this process is not root.
void RequireRootForSystem(const CommandLine& line);

// Whether this clean --system runs as a user, through the helper and pkexec: not as root,
// and not with --root (the helper takes no path).
bool CleansThroughPolkit(const CommandLine& line);

// Runs the system clean's helper through pkexec, which asks for the administrator's consent,
// and returns its exit code. Refused consent or no agent to ask is told plainly, and nothing
// is removed.
int CleanThroughPolkit(const CommandLine& line);
