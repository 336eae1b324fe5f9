/*
 * Sorts the exception being handled by type and raises it again as one plotting error that keeps
 * its number in the text.
 */
#include "plot/PlottingErrors.h"

#include <new>
#include <string>

namespace DuzezEvivaDiroduv {

void RaiseAsPlottingError(const char* part, bool withOwnDescription) {
    int32_t number = ErrorNumber::InvalidProcedureCall;
    std::string description;
    try {
        // Rethrows the current exception so the handlers below can tell its type; with none being
        // handled, this would end the program.
        throw;
    } catch (const RuntimeError& e) {
        number = e.Number();
        description = e.Description();
    } catch (const std::bad_alloc&) {
        number = ErrorNumber::OutOfMemory;
        description = StandardMessage(number);
    } catch (const std::exception& e) {
        // Other standard exceptions carry no number, so InvalidProcedureCall stands.
        description = e.what();
    } catch (...) {
        description = StandardMessage(number);
    }
    std::string text = "Error " + std::to_string(number) + " plotting " + part + ": " +
                       StandardMessage(number);
    if (withOwnDescription) text += " " + description;
    Raise(ErrorNumber::Plotting, "orGraph", text);
}

}  // namespace DuzezEvivaDiroduv
