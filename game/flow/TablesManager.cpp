/*
 * Keeps one table instance under this manager and points the room and the drag input at it. A
 * request enters through InitTable, where the loaded index and the fake flag choose between doing
 * nothing, binding the scenery already standing there, and replacing the table outright.
 * BindRoomTo is the last step of both paths that end in a playable table, so a fake load leaves
 * room and input untouched.
 */
#include "game/flow/TablesManager.h"

#include "game/flow/SingleViewRoom.h"
#include "game/items/DragInputManager.h"
#include "game/items/Table.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

#include <string>

SingleViewRoom* TablesManager::Room() const {
    return _room.get();
}

::Table* TablesManager::Table() const {
    return table_.get();
}

bool TablesManager::InitTable(TargetSetting setting, bool fakeTable) {
    const int index = static_cast<int>(setting);
    if (index == _loadedTableIdx) {
        // The start screen's scenery is the table a part now plays on: bind it, once.
        if (isFakeTable_ && !fakeTable && table_.get() != nullptr) {
            // Cleared before binding, so asking for the same setting again falls through to false
            // and does not bind a second time.
            isFakeTable_ = false;
            BindRoomTo(*table_.get());
            return true;
        }
        return false;
    }
    // Checked before anything changes, so a bad setting leaves the loaded table in place.
    const ::Table* tableTemplate = index >= 0 && index < static_cast<int>(_tableTemplates.size())
                                       ? _tableTemplates[static_cast<std::size_t>(index)].get()
                                       : nullptr;
    // An empty slot in the template list ends here just like an index outside it.
    if (tableTemplate == nullptr) {
        engine::Log::Error(gameObject().name() + ": no table template for target setting " +
                           std::to_string(index));
        return false;
    }

    _loadedTableIdx = index;
    if (::Table* loaded = table_.get()) {
        loaded->DestroyAllItems();
        engine::Destroy(&loaded->gameObject());
    }
    ::Table* table = engine::Instantiate(*tableTemplate, &transform());
    table_ = engine::Ref<::Table>(table);
    if (table == nullptr) {
        engine::Log::Error(gameObject().name() + ": the table template of target setting " +
                           std::to_string(index) + " made no table");
        return false;
    }
    // The instance hangs under this manager, so resetting its local transform puts it at the
    // manager's own origin, whatever placement the template had.
    table->transform().ResetLocal();
    isFakeTable_ = fakeTable;
    if (!fakeTable) {
        BindRoomTo(*table);
    }
    return true;
}

void TablesManager::BindRoomTo(::Table& table) {
    SingleViewRoom* room = _room.get();
    if (room == nullptr) {
        engine::Log::Warning(gameObject().name() + ": no room to bind the table to");
    } else {
        room->SetFloor(table.Surface());
        room->SetCamera(table.GameplayCamera());
        // A missing override keeps the room's marker.
        if (engine::Transform* marker = table.TopInputMarkerOverride()) {
            room->ReplaceTopInputMarker(marker);
        }
        if (engine::Transform* marker = table.BottomGeometryMarkerOverride()) {
            room->ReplaceBottomGeometryMarker(marker);
        }
        if (engine::Transform* marker = table.BottomInputMarkerOverride()) {
            room->ReplaceBottomInputMarker(marker);
        }
    }
    // Runs without a room as well: the input then receives null for it, together with the table's
    // geometry flag.
    if (DragInputManager* input = DragInputManager::Instance()) {
        input->InitWith(room, table.IsRoomGeometryNeeded());
    }
}
