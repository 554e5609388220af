#pragma once

// A browser of levels or cars, one at a time with its neighbours beside it, moved by the
// previous and next buttons. The shown item is remembered ("LevelID" or "CarID"); it is owned
// when its key reads On, and a locked one shows its lock and price and can be bought.

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/animator.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

enum class ItemType { Level = 0, Car = 1 };

class ItemSelect : public engine::Component {
public:
    static constexpr float kTransition = 0.003f; // of the state's length

    ItemType itemType = ItemType::Level;
    std::vector<std::shared_ptr<const engine::Sprite>> itemIcons;
    engine::Ref<engine::Image> currentItemImage;
    engine::Ref<engine::Image> prevItemImage;
    engine::Ref<engine::Image> nextItemImage;
    engine::Ref<engine::Animator> currentAnimator;
    engine::Ref<engine::AudioSource> audioSource;
    std::shared_ptr<const engine::AudioClip> okClip;
    std::shared_ptr<const engine::AudioClip> errorClip;
    engine::Ref<engine::Text> CurentValue;
    engine::Ref<engine::Text> coinsTXT;
    engine::Ref<engine::SceneObject> shopOffer;
    engine::Ref<engine::SceneObject> lockIcon;
    engine::Ref<engine::SceneObject> nextMen;
    engine::Ref<engine::Button> buyButton;              // greyed out while the shown item is owned
    engine::Ref<engine::Button> prevButton, nextButton; // greyed out at their end of the list
    int32_t id = 0;
    bool canAnim = false;
    bool animaState = false;
    std::vector<int32_t> itemsPrice;

    void PrevCar();
    void NextCar();
    void SelectCurrent();
    void Buy();

protected:
    void Start() override;

private:
    int Count() const { return static_cast<int>(itemIcons.size()); }
    std::string KeyOf(int index) const;
    bool Owned(int index) const;
    void Move(int step);
    void Slide();
    void Play(const std::shared_ptr<const engine::AudioClip>& clip);
    void ShowNeighbours();
    void ShowItem();
    void ShowCoins();
    void ShowLock();
};
