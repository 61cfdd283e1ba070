// tree_view.cpp: nodes, keys, paths and selection of the tree view.
#include "platform/forms/tree_view.h"

#include <algorithm>

#include "platform/forms/error.h"

namespace vbf {

Node& TreeView::add(std::string_view parentKey, std::string_view key, std::string_view text, std::string_view image) {
    if (!key.empty() && findNode(key)) throw Error(err::KeyNotUnique);
    Node* parent = nullptr;
    if (!parentKey.empty()) {
        parent = findNode(parentKey);
        if (!parent) throw Error(err::ElementNotFound);
    }
    auto n = std::make_unique<Node>();
    n->key = std::string(key);
    n->text = std::string(text);
    n->image = std::string(image);
    n->parent = parent;
    n->index = nodeCount() + 1;
    if (parent) parent->children.push_back(n.get());
    nodes_.push_back(std::move(n));
    changed("Nodes");
    return *nodes_.back();
}

Node& TreeView::node(int index) {
    if (index < 1 || index > nodeCount()) throw Error(err::IndexOutOfBounds);
    return *nodes_[static_cast<std::size_t>(index - 1)];
}

Node* TreeView::findNode(std::string_view key) const {
    for (auto& n : nodes_)
        if (n->key == key) return n.get();
    return nullptr;
}

Node& TreeView::node(std::string_view key) {
    if (Node* n = findNode(key)) return *n;
    throw Error(err::ElementNotFound);
}

void TreeView::remove(std::string_view key) {
    Node& top = node(key);
    std::vector<Node*> doomed{&top};
    for (std::size_t i = 0; i < doomed.size(); ++i)
        doomed.insert(doomed.end(), doomed[i]->children.begin(), doomed[i]->children.end());
    if (top.parent) {
        auto& siblings = top.parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &top), siblings.end());
    }
    if (std::find(doomed.begin(), doomed.end(), selected_) != doomed.end()) selected_ = nullptr;
    std::erase_if(nodes_, [&](const auto& n) { return std::find(doomed.begin(), doomed.end(), n.get()) != doomed.end(); });
    renumber();
    changed("Nodes");
}

void TreeView::clear() {
    nodes_.clear();
    selected_ = nullptr;
    changed("Nodes");
}

std::vector<Node*> TreeView::roots() const {
    std::vector<Node*> out;
    for (auto& n : nodes_)
        if (!n->parent) out.push_back(n.get());
    return out;
}

std::string TreeView::fullPath(const Node& node) const {
    std::string path = node.text;
    for (const Node* p = node.parent; p; p = p->parent) path = p->text + pathSeparator + path;
    return path;
}

void TreeView::ensureVisible(Node& node) {
    for (Node* p = node.parent; p; p = p->parent) p->expanded = true;
    changed("Expanded");
}

void TreeView::setSelectedItem(Node* node) {
    selected_ = node;
    changed("SelectedItem");
}

void TreeView::renumber() {
    for (std::size_t i = 0; i < nodes_.size(); ++i) nodes_[i]->index = static_cast<int>(i + 1);
}

void TreeView::clickNode(Node& node) {
    setSelectedItem(&node);
    NodeClick(node);
}

}  // namespace vbf
