#pragma once

// The level or vehicle cards of the home screen: each card shows its lock and price while it
// is not owned (its key reads 0), and a level card its best distance once it is. Choosing an
// owned card opens the next panel of the home screen; choosing a locked one buys it.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <cstdint>
#include <string>
#include <vector>

enum class ITEM_TYPE { LEVEL = 0, VEHICLE = 1 };

class MapSelector : public engine::Component {
public:
    struct Item {
        engine::Ref<engine::Text> bestScore;
        engine::Ref<engine::Text> mapPrice;
        engine::Ref<engine::Image> lockMask;
        int32_t price = 0;
    };

    ITEM_TYPE _type = ITEM_TYPE::LEVEL;
    std::vector<Item> _item;
    engine::Ref<engine::SceneObject> purchasePanel;

    void ChooseItem(int _index);

protected:
    void Start() override;

private:
    std::string KeyOf(int index) const;
    void Refresh();
    void ShowCard(const Item& item, int index, bool owned);
    void Choose(int index);
};
