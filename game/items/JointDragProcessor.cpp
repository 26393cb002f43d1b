/*
 * Drags a rigidbody by tying it with a spring to a kinematic hand object that follows the given
 * positions. Init creates the hand and must come before the rest; Grab connects a body, Move
 * shifts the hand, Free lets the body go and Deinit destroys the hand. While no hand exists, the
 * other calls do nothing and the getters return 0.
 */
#include "game/items/JointDragProcessor.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"

JointDragProcessor::~JointDragProcessor() = default;

void JointDragProcessor::Init() {
    // A repeated Init keeps the present hand along with any spring settings changed since.
    if (hand_) {
        return;
    }
    engine::GameObject& hand = *engine::GameObject::Create("HandJoint").get();
    // A kinematic body ignores forces, so the spring pulls the grabbed body towards the hand and
    // never the hand towards the body.
    hand.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    engine::SpringJoint& joint = hand.AddComponent<engine::SpringJoint>();
    joint.SetSpring(DefaultSpring);
    joint.SetDamper(DefaultDamper);
    joint.SetMinDistance(DefaultMinDistance);
    hand_ = &hand;
}

void JointDragProcessor::Deinit() {
    if (engine::GameObject* hand = hand_.get()) {
        engine::Destroy(hand);
    }
    // Clearing the reference lets a later Init build a new hand, which starts from the default
    // settings again.
    hand_ = nullptr;
}

void JointDragProcessor::Grab(engine::Rigidbody& rigidbody, engine::Vector3 /*position*/,
                              engine::Vector3 grabPoint) {
    engine::SpringJoint* joint = Joint();
    if (joint == nullptr) {
        return;
    }
    // The hand is moved before the body is connected, so the spring does not pull towards where
    // the last drag ended. A joint was found, so the hand is known to exist here.
    hand_->transform().SetPosition(grabPoint);
    joint->SetConnectedBody(&rigidbody);
}

void JointDragProcessor::Move(engine::Vector3 position) {
    if (engine::GameObject* hand = hand_.get()) {
        hand->transform().SetPosition(position);
    }
}

void JointDragProcessor::Free() {
    if (engine::SpringJoint* joint = Joint()) {
        // Only the connection is cut; the hand and its joint stay for the next Grab.
        joint->SetConnectedBody(nullptr);
    }
}

float JointDragProcessor::JointSpring() const {
    const engine::SpringJoint* joint = Joint();
    return joint != nullptr ? joint->spring() : 0.0f;
}

// The value lives on the joint alone, so one set before Init is lost and Deinit discards it.
void JointDragProcessor::SetJointSpring(float value) {
    if (engine::SpringJoint* joint = Joint()) {
        joint->SetSpring(value);
    }
}

float JointDragProcessor::Damper() const {
    const engine::SpringJoint* joint = Joint();
    return joint != nullptr ? joint->damper() : 0.0f;
}

void JointDragProcessor::SetDamper(float value) {
    if (engine::SpringJoint* joint = Joint()) {
        joint->SetDamper(value);
    }
}

float JointDragProcessor::MinSpringDistance() const {
    const engine::SpringJoint* joint = Joint();
    return joint != nullptr ? joint->minDistance() : 0.0f;
}

void JointDragProcessor::SetMinSpringDistance(float value) {
    if (engine::SpringJoint* joint = Joint()) {
        joint->SetMinDistance(value);
    }
}

// Looked up on every call instead of being stored, which leaves hand_ as the only state to keep
// valid.
engine::SpringJoint* JointDragProcessor::Joint() const {
    const engine::GameObject* hand = hand_.get();
    return hand != nullptr ? hand->GetComponent<engine::SpringJoint>() : nullptr;
}
