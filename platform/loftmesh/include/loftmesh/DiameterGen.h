#pragma once

#include <loftmesh/Source.h>

namespace loftmesh {

/// Gives the factor by which a surface scales its cross-section along its path.
class DiameterGen : public Source {
public:
    /// One diameter for each point of `path`, or a single one for all.
    virtual std::vector<double> generate(Points path) const = 0;
};

class ConstantDiameterGen : public DiameterGen {
public:
    explicit ConstantDiameterGen(double diameter) : diameter(diameter) {}

    double getDiameterValue() const { return diameter; }
    void setDiameterValue(double value) { change(diameter, value); }
    std::vector<double> generate(Points) const override { return {diameter}; }

private:
    double diameter;
};

/// What the generators that blend between two diameters share.
class GradientDiameterGen : public DiameterGen {
public:
    double getDiameterStart() const { return start; }
    void setDiameterStart(double value) { change(start, value); }
    double getDiameterEnd() const { return end; }
    void setDiameterEnd(double value) { change(end, value); }

protected:
    GradientDiameterGen(double start, double end) : start(start), end(end) {}

private:
    double start;
    double end;
};

/// Blends from the start to the end diameter by the length covered.
class BeginEndGradientDiameterGen : public GradientDiameterGen {
public:
    explicit BeginEndGradientDiameterGen(double start = 0.6, double end = 0.02) : GradientDiameterGen(start, end) {}
    std::vector<double> generate(Points path) const override;
};

/// Has the start diameter where the points lie closest and the end diameter where they lie farthest apart.
class DistanceGradientDiameterGen : public GradientDiameterGen {
public:
    explicit DistanceGradientDiameterGen(double start = 0.05, double end = 0.7) : GradientDiameterGen(start, end) {}
    std::vector<double> generate(Points path) const override;
};

} // namespace loftmesh
