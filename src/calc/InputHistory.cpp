/*
 * Copies a design's inputs into a DesignInputs record and back, and keeps those records as an undo
 * history. The history is a deque of steps, the index of the step the window shows, and the
 * command that added that step. Record drops the steps ahead, merges calculations of one command
 * into one step, and keeps at most kUndoSteps + 1 steps. Undo and Redo move the index and clear
 * the command.
 */
#include "calc/InputHistory.h"

DesignInputs InputsOf(const ChokeDesign& d)
{
    DesignInputs in;
    in.L = d.L;
    in.Inom = d.Inom;
    in.Imin = d.Imin;
    in.Uimp = d.Uimp;
    in.Udc = d.Udc;
    in.F = d.F;
    in.j = d.j;
    in.dprov = d.dprov;
    in.stek = d.stek;
    in.mater = d.mater;
    in.core = d.core;
    in.another = d.another;
    in.use_D = d.use_D;
    in.us_Imin = d.us_Imin;
    in.OD = d.coreText.OD;
    in.ID = d.coreText.ID;
    in.H = d.coreText.H;
    in.Ae = d.coreText.Ae;
    in.le = d.coreText.le;
    return in;
}

void PutInputs(const DesignInputs& in, ChokeDesign& d)
{
    d.L = in.L;
    d.Inom = in.Inom;
    d.Imin = in.Imin;
    d.Uimp = in.Uimp;
    d.Udc = in.Udc;
    d.F = in.F;
    d.j = in.j;
    d.dprov = in.dprov;
    d.stek = in.stek;
    d.mater = in.mater;
    d.core = in.core;
    d.another = in.another;
    d.use_D = in.use_D;
    d.us_Imin = in.us_Imin;
    d.coreText.OD = in.OD;
    d.coreText.ID = in.ID;
    d.coreText.H = in.H;
    d.coreText.Ae = in.Ae;
    d.coreText.le = in.le;
}

void InputHistory::Record(const DesignInputs& inputs, int command)
{
    // The current step was added by this same nonzero command, so it is overwritten instead of
    // appended.
    if (command != 0 && command == m_commandOfCurrent && !m_steps.empty()) {
        ReplaceCurrent(inputs);
        // A command that came back to where it started leaves no step of its own.
        if (CanUndo() && m_steps[m_current - 1] == inputs) {
            // After a command has added a step, Record leaves m_current on the last step, so
            // removing it leaves the step before.
            m_steps.erase(m_steps.begin() + std::ptrdiff_t(m_current));
            --m_current;
            // Cleared so that the next run of this command adds a new step.
            m_commandOfCurrent = 0;
        }
        return;
    }
    // An exact repeat of the current step adds nothing.
    if (!m_steps.empty() && m_steps[m_current] == inputs) return;
    // Removes the steps ahead of the current one; they can no longer be redone.
    if (!m_steps.empty()) m_steps.erase(m_steps.begin() + std::ptrdiff_t(m_current) + 1, m_steps.end());
    m_steps.push_back(inputs);
    // With 52 steps the oldest goes, leaving the current one and 50 behind it.
    if (m_steps.size() > kUndoSteps + 1) m_steps.pop_front();
    m_current = m_steps.size() - 1;
    m_commandOfCurrent = command;
}

void InputHistory::ReplaceCurrent(const DesignInputs& inputs)
{
    if (m_steps.empty()) return;
    // Whenever there are steps, m_current indexes one of them.
    m_steps[m_current] = inputs;
}

std::optional<DesignInputs> InputHistory::Undo()
{
    if (!CanUndo()) return std::nullopt;
    --m_current;
    // Clearing the command keeps a later run of the same command from overwriting the step stepped
    // back to.
    m_commandOfCurrent = 0;
    return m_steps[m_current];
}

std::optional<DesignInputs> InputHistory::Redo()
{
    if (!CanRedo()) return std::nullopt;
    ++m_current;
    m_commandOfCurrent = 0;
    return m_steps[m_current];
}
