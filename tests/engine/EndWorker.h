#pragma once

class WorkerThread;

// Stops a worker left running by a test, lets its thread end with the event loop running,
// and deletes it.
void endWorker(WorkerThread* worker);
