#pragma once

// What the car and level card lists share: the card nearest the list's centre (`id`, fed by
// CurrentSelected) is chosen when it is owned (its key reads On); a locked card is bought with
// its price, and its lock overlay goes.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CardSelect : public engine::Component {
public:
    int32_t id = 0;
    engine::Ref<engine::Text> CoinsTXT;
    std::vector<int32_t> priceList;
    std::vector<engine::Ref<engine::Text>> levelTexts; // price labels, shown by the level list
    std::vector<engine::Ref<engine::SceneObject>> locks;
    engine::Ref<engine::SceneObject> shop;
    engine::Ref<engine::SceneObject> nextMenu;
    engine::Ref<engine::SceneObject> currentMenu;

    // Chooses when the centred card is owned, else buys card `num`.
    void Buy(int num);
    // Chooses the centred card when it is owned.
    void Select();

protected:
    void Start() override;
    // The ownership key of card `index`, and the key the choice is stored under.
    virtual std::string KeyOf(int index) const = 0;
    virtual std::string_view ChoiceKey() const = 0;
    // The card a buy button of card `num` chooses while the centred card is owned.
    virtual int ChosenByBuy(int /*num*/) const { return id; }

    bool Owned(int index) const;

private:
    void Choose(int index);
    void Purchase(int num);
    void ShowCoins();
};

class CarSelect : public CardSelect {
public:
    void SetCarID(int num) { id = num; }

protected:
    std::string KeyOf(int index) const override;
    std::string_view ChoiceKey() const override;
    // The pressed card's own car when it is owned too.
    int ChosenByBuy(int num) const override { return Owned(num) ? num : id; }
};

class LevelSelect : public CardSelect {
public:
    void SetLevelID(int num) { id = num; }

protected:
    void Start() override;
    std::string KeyOf(int index) const override;
    std::string_view ChoiceKey() const override;
};
