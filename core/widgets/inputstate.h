#pragma once

namespace ris {

// Whether input may be waiting for the window thread, for long loops that let events run only
// then. Qt cannot peek at the window system's queue, so the answer is yes once 50 ms have passed
// since events last ran through here or through doEvents: a click on Stop is seen that soon.
bool GetInputState();
// doEvents tells it that events have just run.
void noteEventsRan();

} // namespace ris
