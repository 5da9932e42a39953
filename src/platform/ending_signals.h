#pragma once

namespace kelvantor {

// The signals that ask a program to end: an interrupt, a termination, the loss of its terminal.
// Once they are caught, none of them ends the program at once: each waits to be taken, so that the
// program can put its affairs in order first.
void CatchEndingSignals();

// Lets them end the program at once again, as when nothing is left to put in order.
void ReleaseEndingSignals();

// Whether one of them has arrived since the last call.
bool TakeEndingSignal();

}  // namespace kelvantor
