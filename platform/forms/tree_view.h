// tree_view.h: TreeView with nodes by key or 1-based index. add() fails with Error 35602 on a
// duplicate key and 35601 on an unknown parent. FullPath joins the texts from the root with the
// path separator.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/control.h"

namespace vbf {

class ImageList;

struct Node {
    int index = 0;  // 1-based, in order of adding
    std::string key;
    std::string text;
    std::string image;
    bool expanded = false;
    bool bold = false;
    Color foreColor{0x80000008};
    std::string tag;
    Node* parent = nullptr;
    std::vector<Node*> children;

    [[nodiscard]] int childCount() const { return static_cast<int>(children.size()); }
};

class TreeView : public Control {
public:
    using Control::Control;

    std::string pathSeparator = "\\";
    int style = 7;
    int lineStyle = 0;
    // The pictures the nodes name by key or 1-based index (none: the nodes show none).
    const ImageList* imageList = nullptr;

    // parentKey empty: a root node.
    Node& add(std::string_view parentKey, std::string_view key, std::string_view text, std::string_view image = {});
    [[nodiscard]] int nodeCount() const { return static_cast<int>(nodes_.size()); }
    Node& node(int index);
    Node& node(std::string_view key);
    [[nodiscard]] Node* findNode(std::string_view key) const;
    // Removes the node with its subtree.
    void remove(std::string_view key);
    void clear();
    [[nodiscard]] std::vector<Node*> roots() const;

    [[nodiscard]] std::string fullPath(const Node& node) const;
    // Expands every ancestor so the node can be seen.
    void ensureVisible(Node& node);

    [[nodiscard]] Node* selectedItem() const { return selected_; }
    void setSelectedItem(Node* node);

    bool canFocus() const override { return true; }
    void clickNode(Node& node);

    Event<Node&> NodeClick;

private:
    void renumber();
    std::vector<std::unique_ptr<Node>> nodes_;
    Node* selected_ = nullptr;
};

}  // namespace vbf
