#pragma once

#include "engine/ui/controls.h"
#include "game/career/menus/applied_settings.h"

namespace vesk {

/// A slider for the touch controls, which shows a preview of them while it is pointed at or held.
class PreviewSlider : public Component {
public:
    Ref<Label> text;
    Ref<Slider> slider;
    Ref<alfaMobileButtons> canvas;  ///< the preview

    COMPONENT(PreviewSlider, FIELDS(text, slider, canvas))

protected:
    virtual float storedValue() const = 0;
    virtual void store(float value) = 0;
    virtual float percent(float value) const = 0;

private:
    void onStart() override;
    void onUpdate() override;
    void onDisable() override { preview(false); }
    void showPercent();
    void preview(bool wanted);

    bool previewing_ = false;
};

/// The size of the touch controls.
class btnSizeSlider final : public PreviewSlider {
public:
    DERIVED_COMPONENT(btnSizeSlider, PreviewSlider)

private:
    float storedValue() const override;
    void store(float value) override;
    float percent(float value) const override { return value / (slider->maxValue / 100) + 50; }
};

/// The opacity of the touch controls.
class btnTransparencySlider final : public PreviewSlider {
public:
    DERIVED_COMPONENT(btnTransparencySlider, PreviewSlider)

private:
    float storedValue() const override;
    void store(float value) override;
    float percent(float value) const override { return value * 100; }
};

/// How strongly tilting the device steers, in percent.
class accSlider final : public Component {
public:
    Ref<Label> text;
    Ref<Slider> slider;
    float sensitivityAtHundred = 2;

    void SliderChange();

    COMPONENT(accSlider, FIELDS(text, slider, sensitivityAtHundred), OPERATIONS(SliderChange))

private:
    void onStart() override;
};

}  // namespace vesk
