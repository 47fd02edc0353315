/*
 * Pairs a section's dump with its key, or reports that key to the upload queue.
 */
#include "game/synced_section.h"

#include "online/upload_queue.h"
#include "platform/json.h"

Json SyncedSection::JObjOfSync() { return {{"key", key_}, {"value", dumpJson()}}; }

void SyncedSection::SyncDataToServer() { upload_queue::SectionChanged(key_); }
