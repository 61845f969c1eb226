#pragma once

// Ctrl+C (SIGINT), and SIGTERM or SIGHUP, ask the run to stop at its next check point
// instead of ending the process on the spot, so what was removed until then is recorded.
namespace Interrupt {

void install();
bool requested();

} // namespace Interrupt
