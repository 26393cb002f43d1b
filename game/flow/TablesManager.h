#pragma once

#include "game/shared/TargetSetting.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

class SingleViewRoom;
class Table;

/// Keeps the one table of the part being played: instantiates the template of the part's
/// setting under itself and binds the room's drag limits and the drag input to it.
class TablesManager : public engine::Behaviour {
public:
    static constexpr int NoTableLoaded = -1;

    // Authored set-up: one template per setting, indexed by the setting's value.
    SingleViewRoom* Room() const;
    void SetRoom(engine::Ref<SingleViewRoom> room) { _room = room; }
    const std::vector<engine::Ref<::Table>>& TableTemplates() const { return _tableTemplates; }
    void SetTableTemplates(std::vector<engine::Ref<::Table>> templates) {
        _tableTemplates = std::move(templates);
    }

    // The loaded table instance, or null.
    ::Table* Table() const;
    int LoadedTableIdx() const { return _loadedTableIdx; }
    bool IsBaseTableLoaded() const {
        return _loadedTableIdx == static_cast<int>(TargetSetting::BaseBoxes);
    }

    // False for the setting already loaded (nothing changes) and for a setting without a
    // template (logged; the loaded table stays). A fake table is scenery only: the room and
    // the drag input keep their binding until a real load of the same setting binds it.
    bool InitTable(TargetSetting setting, bool fakeTable);

private:
    void BindRoomTo(::Table& table);

    engine::Ref<SingleViewRoom> _room;
    std::vector<engine::Ref<::Table>> _tableTemplates;
    int _loadedTableIdx = NoTableLoaded;
    bool isFakeTable_ = false;
    engine::Ref<::Table> table_;
};
