#pragma once

// The column names of the monthly partial-anticipation summary
// (Tdmarquivos::AntecParcResumo_3), in one place: the statement names its
// output columns with them, and the summary list (TListaResAntParc) and the
// printed summary read them by these names. A name changed here changes
// every reader at once.

#include <QStringList>

namespace resumoantparc {

inline constexpr const char* Ano = "ANO";                    // year, a number
inline constexpr const char* Mes = "MES";                    // month, "01" to "12"
inline constexpr const char* AntDevida = "ANT_DEVIDA";        // due: items of the month
inline constexpr const char* LimiteMensal = "LIMITE_MENSAL";  // the month's limit rows added up
inline constexpr const char* AntDevida2 = "ANT_DEVIDA_2";     // due after the limit
inline constexpr const char* TotPercRedu = "TOT_PERC_REDU";   // the month's reductions added up
inline constexpr const char* AntDevida3 = "ANT_DEVIDA_3";     // after the reduction, to the cent
inline constexpr const char* ValorPrinc = "VALOR_PRINC";      // principal paid
inline constexpr const char* ARecolher = "A_RECOLHER";        // after payments
inline constexpr const char* VlrDenExp = "VLR_DEN_EXP";       // spontaneous denunciations
inline constexpr const char* VlrAiNf = "VLR_AI_NF";           // assessments
inline constexpr const char* VlrRedOutros = "VLR_RED_OUTROS"; // other abatements
inline constexpr const char* ARecolher2 = "A_RECOLHER_2";     // after payments, DE, AI/NF, other abatements
inline constexpr const char* Juros = "JUROS";                 // interest paid (registers only)
inline constexpr const char* Acresc = "ACRESC";               // surcharge paid (registers only)
inline constexpr const char* Multa = "MULTA";                 // fine paid (registers only)
inline constexpr const char* ValorTotal = "VALOR_TOTAL";      // everything paid (registers only)

// The column the DAE list of partial anticipation (DaesAntecParcialMes)
// adds to each row: 1 when the summary counts the row, 0 when it is only
// listed (a DAE not accepted).
inline constexpr const char* Contado = "CONTADO";

// Every column of the summary, in its order.
inline QStringList Todas() {
    return {Ano,       Mes,     AntDevida, LimiteMensal, AntDevida2, TotPercRedu, AntDevida3, ValorPrinc, ARecolher,
            VlrDenExp, VlrAiNf, VlrRedOutros, ARecolher2, Juros, Acresc, Multa, ValorTotal};
}

}  // namespace resumoantparc
