#include "game/synced_section.h"

#include "online/api.h"
#include "platform/json.h"

Json SyncedSection::JObjOfSync() { return {{"key", key_}, {"value", dumpJson()}}; }

void SyncedSection::SyncDataToServer() { API::UploadPrivateData(key_, dumpJson(), {}); }
