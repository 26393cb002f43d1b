#pragma once

/// Four values for the corners of a view or an area, always in the order bottom left, top
/// left, top right, bottom right.
template <class T>
class Corners {
public:
    Corners() = default;
    Corners(T bottomLeft, T topLeft, T topRight, T bottomRight)
        : bottomLeft_(bottomLeft),
          topLeft_(topLeft),
          topRight_(topRight),
          bottomRight_(bottomRight) {}

    const T& BottomLeft() const { return bottomLeft_; }
    const T& TopLeft() const { return topLeft_; }
    const T& TopRight() const { return topRight_; }
    const T& BottomRight() const { return bottomRight_; }

    Corners Clone() const { return *this; }

private:
    T bottomLeft_{};
    T topLeft_{};
    T topRight_{};
    T bottomRight_{};
};
