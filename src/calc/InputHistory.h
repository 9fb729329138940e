#pragma once

#include "calc/ChokeDesign.h"

#include <cstddef>
#include <deque>
#include <optional>

// The inputs of one calculation as the user steps back and forth through them: the fourteen inputs
// a design file holds and the five data-sheet values of the core (which the user types in add mode).
struct DesignInputs {
    QString L, Inom, Imin, Uimp, Udc, F, j, dprov, stek, mater, core;
    int another = 0, use_D = 0, us_Imin = 0;
    QString OD, ID, H, Ae, le;

    friend bool operator==(const DesignInputs&, const DesignInputs&) = default;
};

DesignInputs InputsOf(const ChokeDesign& design);
// Puts the inputs into the design; its results and derived core values stay as they are.
void PutInputs(const DesignInputs& inputs, ChokeDesign& design);

// The steps back the history keeps.
inline constexpr std::size_t kUndoSteps = 50;

// The inputs of the calculations in the order they ran, with the one the window shows now. A new
// calculation after a step back drops the steps ahead; the oldest go once there are more than
// kUndoSteps behind the current one.
class InputHistory {
public:
    // The inputs of a calculation. Nothing changes when they are the current step's. The calculations
    // of one command (`command` the same and not 0) make one step: a later one replaces the step an
    // earlier one of the same command added.
    void Record(const DesignInputs& inputs, int command = 0);
    // The step the window shows after a step back or forward was applied, as its calculation left it.
    void ReplaceCurrent(const DesignInputs& inputs);

    bool CanUndo() const { return m_current > 0; }
    bool CanRedo() const { return m_current + 1 < m_steps.size(); }
    // Moves one step back or forward; the inputs to apply, or none at either end.
    std::optional<DesignInputs> Undo();
    std::optional<DesignInputs> Redo();

    // The step the window shows; none before the first calculation.
    const DesignInputs* Current() const { return m_steps.empty() ? nullptr : &m_steps[m_current]; }
    std::size_t Size() const { return m_steps.size(); }

private:
    std::deque<DesignInputs> m_steps;
    std::size_t m_current = 0;
    int m_commandOfCurrent = 0;  // the command that added the current step; 0 when none did
};
