// Stands where the game manager does, and notes what the platform tells it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "base/MainThread.h"
#include "framework/shell/CrossPlatform.h"
#include "framework/shell/FacebookGameListener.h"
#include "framework/shell/IAPHandler.h"

class HeardByGame final : public PlatformListener {
public:
    HeardByGame() {
        CrossPlatform::setListener(this);
        IAP::setListener(&purchases);
        PluginFacebook::setListener(&social);
    }

    // The listeners are taken away first and the queue is emptied after, so that answers still on
    // their way run now, without this object as listener, and not during the next test.
    ~HeardByGame() override {
        CrossPlatform::setListener(nullptr);
        IAP::setListener(nullptr);
        PluginFacebook::setListener(nullptr);
        main_thread::drain();
    }

    // What has been heard since the last call, answers on their way included, separated by "; ".
    std::string news() {
        main_thread::drain();
        // Hands the record over and leaves it empty, so a second call straight after gives ""
        // unless something new has come.
        return std::exchange(heard, "");
    }

    FacebookGameListener social;
    std::vector<SocialFriend> friends;
    std::string picture;

private:
    using Text = const std::string&;

    // The separator goes in front of each entry but the first, as in "share failed; logged in".
    void note(Text what) { heard += (heard.empty() ? "" : "; ") + what; }
    // The outcome becomes part of the entry: note("photo", false) adds "photo failed".
    void note(Text what, bool success) { note(what + (success ? " succeeded" : " failed")); }

    void onOrientationChanged() override { note("orientation"); }
    void onFinishAuthenLocalPlayer(bool success, Text name, Text id, Text avatar) override {
        note(fmt::format("sign-in of {},{},{}", name, id, avatar), success);
    }
    void onFinishLoadPlayerInfo(bool, Text, Text, const std::shared_ptr<engine::Texture>&) override {}
    void onPickPhotoStarted() override { note("waiting for photo"); }
    void onPickPhotoEnded(bool success) override { note("photo", success); }
    // Kept apart from the news. An upload and a login both write `picture`, and the later one
    // stays.
    void uploadImageComplete(Text url) override { picture = url; }
    void onAdRequested() override { note("reward lapses"); }
    void onCloseFullScreenAd() override { note("advert closed"); }
    void onCompletedTransaction(Text id, bool success) override { note("purchase of " + id, success); }
    void onCompletedRestore(bool success) override { note("restore", success); }
    void onFacebookLogin() override { note("logged in"); }
    void updateFacebookInfo(Text name, Text url) override {
        note("named " + name);
        picture = url;
    }
    // Each answer replaces the whole list and leaves no entry in the news.
    void onFacebookFriends(const std::vector<SocialFriend>& list) override { friends = list; }
    void onCompletedShare(bool success, ShareTarget) override { note("share", success); }

    IAPHandler purchases;
    std::string heard;
};
