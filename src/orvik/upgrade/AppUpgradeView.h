#pragma once

#include <string>

#include "orvik/core/Lifecycle.h"

namespace Orvik {

class UILabel;
class UISlider;
class UIView;

// The screen that is shown until the scripts have started. It comes from the built-in resources, since no bundle may
// be installed yet, and follows the installer's progress and status. Whatever its template lacks is left out.
class AppUpgradeView : public Object, public IRunable {
public:
    AppUpgradeView();
    ~AppUpgradeView() override;

    void Start();
    // Does nothing while a screen is loaded.
    void Show();
    void Close();
    void Run(float deltaTime, float unscaleDeltaTime) override;

    void Display(bool value);
    void DisplayProgress(bool value);
    void DisplayFixButton(bool value);
    // An empty text leaves the line as it is.
    void SetInfo(const std::string& info);
    void SetVersion(const std::string& version);
    void SetProgress(float value);

    void OnClickFix();
    // The intro video.
    void Play();

private:
    Handle<UIView> mView;
    Handle<UILabel> mInfo;
    Handle<UILabel> mVersion;
    Handle<UISlider> mProgress;
};

}  // namespace Orvik
