// The contact step (broad phase, exact overlap, entry and exit delivery) and point queries.
#include "engine/physics2d/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"

namespace engine {

namespace {

// Tracks which colliders touch and tells the handlers on their objects when that changes.
// Colliders join and leave through Register and Unregister; StepContacts has FindPairs list the
// touching pairs, merges them by key into the contacts, then calls EndContact and DeliverEntry by
// index. Unregister also ends contacts, inside or outside a step. Those indices stay good because
// delivering_ and stepping_ hold Purge back while callbacks run. Point queries read the collider
// list directly and need no step.
uint64_t PairKey(int a, int b) {
    auto low = static_cast<uint32_t>(std::min(a, b)), high = static_cast<uint32_t>(std::max(a, b));
    return (static_cast<uint64_t>(low) << 32) | high;
}

using TriggerHook = void (TriggerHandler2D::*)(Collider2D&);

// Nothing may escape from here: an exception would skip the remaining handlers and leave
// delivering_ raised, and every later step would then be refused. The object is looked up after
// the call and may be null by then, hence the "?".
void CallTriggerHook(Behaviour& behaviour, TriggerHandler2D& handler, TriggerHook hook, const char* hookName,
                     Collider2D& other) {
    try {
        (handler.*hook)(other);
    } catch (const std::exception& e) {
        GameObject* object = behaviour.gameObject();
        Debug::LogError(Str("exception in ", object ? object->name() : std::string("?"), "/",
                            behaviour.TypeName(), ".", hookName, ": ", e.what()));
    } catch (...) {
        GameObject* object = behaviour.gameObject();
        Debug::LogError(Str("exception in ", object ? object->name() : std::string("?"), "/",
                            behaviour.TypeName(), ".", hookName, ": unknown exception"));
    }
}

// Sibling indices from the scene root down: a later path is drawn later, a child after its parent.
std::vector<int> HierarchyPath(const GameObject& object) {
    std::vector<int> path;
    for (const GameObject* at = &object; at; at = at->parent()) path.push_back(at->siblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

// Separates two colliders on the same object, whose z and hierarchy path are equal.
int ComponentIndex(const Collider2D& collider) {
    const auto& components = collider.gameObject()->components();
    for (size_t i = 0; i < components.size(); ++i) {
        if (components[i].get() == &collider) return static_cast<int>(i);
    }
    return 0;
}

}  // namespace

PhysicsWorld2D::PhysicsWorld2D(Engine& engine)
    : engine_(engine),
      hook_(engine.AddPhaseHook(FramePhase::Physics, "Physics2D contacts", [this] { StepContacts(); })) {}

PhysicsWorld2D::~PhysicsWorld2D() {
    // The hook's lambda holds this world's address, so it must go before the world does.
    engine_.RemovePhaseHook(hook_);
    // Colliders may outlive the world; with world_ null, their OnDisable and destructor do not
    // call back into it.
    for (Collider2D* collider : colliders_) {
        collider->world_ = nullptr;
        collider->slot_ = -1;
    }
}

// The collider must not be registered yet, which OnEnable ensures by testing world_. Its contacts
// appear in the next step.
void PhysicsWorld2D::Register(Collider2D& collider) {
    collider.world_ = this;
    collider.slot_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&collider);
}

void PhysicsWorld2D::Unregister(Collider2D& collider) {
    // An unregistered collider has slot -1, which must not be used as an index.
    if (collider.world_ != this) return;
    // Swap-remove: the step works on its own snapshot, so the list may change under callbacks.
    auto slot = static_cast<size_t>(collider.slot_);
    // With five colliders, removing slot 1 moves the one in slot 4 there. If the collider is
    // itself the last, it is assigned to itself, so its slot is reset only after this.
    colliders_[slot] = colliders_.back();
    colliders_[slot]->slot_ = static_cast<int>(slot);
    colliders_.pop_back();
    collider.world_ = nullptr;
    collider.slot_ = -1;

    // Matched by id: from the destructor the collider's handles already read null.
    int id = collider.GetInstanceID();
    // A counter, not a flag: an exit callback may disable another collider and come back in here,
    // and only the outermost call may purge.
    ++delivering_;
    for (size_t i = 0; i < contacts_.size(); ++i) {
        // Undoes PairKey: ids 7 and 3 were packed with 3 in the upper half and 7 in the lower.
        auto low = static_cast<int>(contacts_[i].key >> 32),
             high = static_cast<int>(contacts_[i].key & 0xffffffffu);
        if (!contacts_[i].ended && (low == id || high == id)) EndContact(i);
    }
    --delivering_;
    Purge();
}

void PhysicsWorld2D::StepContacts() {
    // A nested step would swap the contact list and refill the scratch lists under the loops still
    // using them. delivering_ also covers exits sent by Unregister outside a step.
    if (stepping_ || delivering_ > 0) {
        Debug::LogWarning("Physics2D: contact step asked for from inside a trigger callback; skipped");
        return;
    }
    stepping_ = true;
    Purge();
    FindPairs();

    // Merge the touching pairs with the contacts of the last step (both sorted by key).
    merged_.clear();
    exiting_.clear();
    entering_.clear();
    // A key only in contacts_ is an exit, one only in pairs_ an entry, one in both a contact that
    // goes on. Contacts 2, 5 and pairs 5, 9 merge to 2, 5, 9, with exiting_ {0} and entering_ {2}.
    size_t c = 0, p = 0;
    while (c < contacts_.size() || p < pairs_.size()) {
        if (p == pairs_.size() || (c < contacts_.size() && contacts_[c].key < pairs_[p].key)) {
            exiting_.push_back(merged_.size());
            merged_.push_back(std::move(contacts_[c++]));
        } else if (c == contacts_.size() || pairs_[p].key < contacts_[c].key) {
            entering_.push_back(merged_.size());
            merged_.push_back(Contact{pairs_[p].key, pairs_[p].first, pairs_[p].second});
            ++p;
        } else {
            // Moved with its told list, so the handlers that heard the entry can hear the exit
            // later; no callback is due now.
            merged_.push_back(std::move(contacts_[c++]));
            ++p;
        }
    }
    // The noted positions in merged_ become positions in contacts_.
    contacts_.swap(merged_);
    merged_.clear();

    // From here on callbacks run: no contact is added or removed until the purge.
    ++delivering_;
    for (size_t index : exiting_) EndContact(index);
    for (size_t index : entering_) DeliverEntry(index);
    --delivering_;
    stepping_ = false;
    Purge();
}

void PhysicsWorld2D::FindPairs() {
    // Snapshot every collider's world shape; the scratch entries keep their buffers between steps.
    if (entries_.size() < colliders_.size()) entries_.resize(colliders_.size());
    proxies_.clear();
    Bounds2D all;
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider2D* collider = colliders_[i];
        Entry& entry = entries_[i];
        entry.collider = collider;
        entry.id = collider->GetInstanceID();
        collider->GetWorldShape(entry.shape);
        // A collider without area gets no proxy, so a contact it had ends in the merge.
        if (entry.shape.empty()) continue;
        const Bounds2D& bounds = entry.shape.bounds();
        all.Add(bounds.min);
        all.Add(bounds.max);
        proxies_.push_back({bounds.min.x, bounds.max.x, bounds.min.y, bounds.max.y, collider->gameObject(),
                            static_cast<uint32_t>(i), collider->isTrigger()});
    }

    // Sort and sweep along the longer side of the occupied area (a portrait screen is tall), so only
    // pairs whose spans overlap on that axis get a closer look. The proxies are small and contiguous.
    if (!all.empty && all.size().y > all.size().x) {
        for (Proxy& proxy : proxies_) {
            std::swap(proxy.min, proxy.crossMin);
            std::swap(proxy.max, proxy.crossMax);
        }
    }
    std::sort(proxies_.begin(), proxies_.end(), [](const Proxy& a, const Proxy& b) { return a.min < b.min; });
    pairs_.clear();
    for (size_t i = 0; i < proxies_.size(); ++i) {
        const Proxy& a = proxies_[i];
        for (size_t j = i + 1; j < proxies_.size(); ++j) {
            const Proxy& b = proxies_[j];
            // Sorted by min, so every later proxy starts beyond a as well. If a spans 0 to 2, one
            // starting at 2 is still tested and one at 2.1 ends the loop.
            if (b.min > a.max) break;
            if (b.crossMin > a.crossMax || a.crossMin > b.crossMax) continue;
            if (!(a.trigger || b.trigger) || a.object == b.object) continue;
            const Entry& ea = entries_[a.entry];
            const Entry& eb = entries_[b.entry];
            if (!Shape2D::Overlap(ea.shape, eb.shape)) continue;
            // The lower id comes first, as in the key, so onFirst means the same side for the
            // whole life of the contact.
            bool aFirst = ea.id < eb.id;
            pairs_.push_back({PairKey(ea.id, eb.id), aFirst ? ea.collider : eb.collider,
                              aFirst ? eb.collider : ea.collider});
        }
    }
    // Both the merge and the binary search in IsTouching rely on this order.
    std::sort(pairs_.begin(), pairs_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
}

void PhysicsWorld2D::EndContact(size_t index) {
    Contact& contact = contacts_[index];
    if (contact.ended) return;
    // Set before the calls, so a callback that disables either collider cannot send the exits
    // twice.
    contact.ended = true;
    // Local copies: the calls below may end other contacts, which touches the list but never moves it.
    std::vector<Told> told = std::move(contact.told);
    Ref<Collider2D> first = contact.first, second = contact.second;
    for (const Told& entry : told) {
        Behaviour* behaviour = entry.behaviour.get();
        // Each handler is given the collider on the opposite side from its own.
        Collider2D* other = entry.onFirst ? second.get() : first.get();
        if (!behaviour || !other) continue;
        CallTriggerHook(*behaviour, *entry.handler, &TriggerHandler2D::OnTriggerExit2D, "OnTriggerExit2D",
                        *other);
    }
}

void PhysicsWorld2D::DeliverEntry(size_t index) {
    Ref<Collider2D> first = contacts_[index].first, second = contacts_[index].second;
    // An earlier callback in this step may have ended the contact or destroyed a collider.
    if (contacts_[index].ended || !first || !second) return;

    // Gather the handlers of both objects before calling any, so the list cannot change under the calls.
    std::vector<Told> handlers;
    for (bool onFirst : {true, false}) {
        const GameObject* object = (onFirst ? first : second)->gameObject();
        for (const auto& component : object->components()) {
            // The handler pointer cannot tell whether its object still lives; the reference to the
            // same component as a Behaviour can, so both are needed.
            auto* handler = dynamic_cast<TriggerHandler2D*>(component.get());
            auto* behaviour = dynamic_cast<Behaviour*>(component.get());
            if (handler && behaviour && !behaviour->IsDestroyed())
                handlers.push_back({behaviour, handler, onFirst});
        }
    }
    for (const Told& entry : handlers) {
        if (contacts_[index].ended) return;
        Behaviour* behaviour = entry.behaviour.get();
        Collider2D* other = entry.onFirst ? second.get() : first.get();
        if (!behaviour || !other) continue;
        // Tested at call time, since an earlier handler may have disabled this one. Skipped here,
        // it is not noted as told and gets no exit.
        if (!behaviour->enabled()) continue;
        // Noted before the call: if the call ends the contact, this handler hears the exit too.
        contacts_[index].told.push_back(entry);
        CallTriggerHook(*behaviour, *entry.handler, &TriggerHandler2D::OnTriggerEnter2D, "OnTriggerEnter2D",
                        *other);
    }
}

void PhysicsWorld2D::Purge() {
    if (delivering_ > 0 || stepping_) return;
    // Removal keeps the remaining contacts in key order.
    std::erase_if(contacts_, [](const Contact& contact) { return contact.ended; });
}

size_t PhysicsWorld2D::contactCount() const {
    return static_cast<size_t>(std::count_if(contacts_.begin(), contacts_.end(),
                                             [](const Contact& contact) { return !contact.ended; }));
}

// The arguments may come in either order. During delivery ended contacts are still listed, so the
// flag is tested too.
bool PhysicsWorld2D::IsTouching(const Collider2D& a, const Collider2D& b) const {
    uint64_t key = PairKey(a.GetInstanceID(), b.GetInstanceID());
    auto it = std::lower_bound(contacts_.begin(), contacts_.end(), key,
                               [](const Contact& contact, uint64_t k) { return contact.key < k; });
    return it != contacts_.end() && it->key == key && !it->ended;
}

// Shapes are built from the current transforms, so moves made since the last step count.
std::vector<Collider2D*> PhysicsWorld2D::OverlapPointAll(Vec2 point) const {
    struct Hit {
        Collider2D* collider;
        float z;
        std::vector<int> path;
        int component;
    };
    std::vector<Hit> hits;
    Shape2D shape;
    for (Collider2D* collider : colliders_) {
        if (!collider->isActiveAndEnabled()) continue;
        collider->GetWorldShape(shape);
        if (!shape.Contains(point)) continue;
        float z = collider->transform()->position().z;
        // A NaN z would break the consistent ordering std::sort requires, so it counts as 0.
        hits.push_back({collider, std::isnan(z) ? 0.0f : z, HierarchyPath(*collider->gameObject()),
                        ComponentIndex(*collider)});
    }
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.z != b.z) return a.z < b.z;
        // Paths compare element by element: a child at {0, 2} is greater than its parent at {0}
        // and comes before it.
        if (a.path != b.path) return a.path > b.path;
        return a.component > b.component;
    });
    std::vector<Collider2D*> out;
    out.reserve(hits.size());
    for (const Hit& hit : hits) out.push_back(hit.collider);
    return out;
}

}  // namespace engine
