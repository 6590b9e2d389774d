#pragma once

// Loads libmpv on a worker thread, so that the first programme a user opens
// does not wait for the library and its codecs to be mapped.
void warmUpMediaInBackground();
