#pragma once

// Ctrl+C (SIGINT), and SIGTERM or SIGHUP, ask the run to stop at its next check point
// instead of ending the process on the spot, so what was removed until then is recorded.
// So does a reader of the standard output that went away: SIGPIPE is ignored, and the
// failed write to the output is the request.
namespace Interrupt {

void install();
bool requested();

} // namespace Interrupt
