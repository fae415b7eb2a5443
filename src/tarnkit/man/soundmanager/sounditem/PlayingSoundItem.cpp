/*
 * Ties one play to its sound, its channel and the listener for the channel's end. Replacing the
 * channel, disposing and destruction all call unfollow first, so a channel the record has let go
 * cannot report an end to it.
 */
#include "tarnkit/man/soundmanager/sounditem/PlayingSoundItem.hpp"

#include <utility>

#include "platform/media/audio/Sound.hpp"
#include "platform/media/audio/SoundChannel.hpp"

PlayingSoundItem::PlayingSoundItem(std::shared_ptr<media::Sound> sound, OnComplete onCompleteSound)
    : sound_(std::move(sound)), onCompleteSound_(std::move(onCompleteSound)) {}

PlayingSoundItem::~PlayingSoundItem() { unfollow(); }

void PlayingSoundItem::channel(std::shared_ptr<media::SoundChannel> channel) {
    unfollow();
    if (channel_) channel_->stop();
    channel_ = std::move(channel);
    if (!channel_) return;
    // The record owns the channel, so the listener holds the record weakly to avoid a cycle.
    completeListener_ = channel_->addSoundCompleteListener([self = weak_from_this()] {
        // The record is held for the whole call: the manager drops it from its list.
        if (auto item = self.lock()) {
            if (item->onCompleteSound_) item->onCompleteSound_(item);
        }
    });
}

bool PlayingSoundItem::playing() const { return channel_ && channel_->playing(); }

// A second call finds no channel and changes nothing.
void PlayingSoundItem::dispose() {
    unfollow();
    if (channel_) channel_->stop();
    channel_.reset();
    sound_.reset();
    onCompleteSound_ = nullptr;
}

void PlayingSoundItem::unfollow() {
    // An id of 0 means no listener is registered.
    if (channel_ && completeListener_) channel_->removeSoundCompleteListener(completeListener_);
    completeListener_ = 0;
}
