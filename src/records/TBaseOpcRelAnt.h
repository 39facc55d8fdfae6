#pragma once

// The options of a monthly anticipation summary: how the month's balances
// are compensated (the auditor's eight choices in the options window) and
// what the summary is asked for (establishment, state registration, year,
// whether negative results are kept, the calculation form). A plain value
// record: copies carry every field; a new or emptied record has every flag 0,
// every text empty and is not confirmed.

#include <QString>

class TBaseOpcRelAnt {
public:
    TBaseOpcRelAnt() = default;

    // Every flag 0, every text empty, not confirmed.
    void Limpa() { *this = TBaseOpcRelAnt(); }

    // The options window was closed with "&Confirma".
    bool Confirmado = false;
    // The eight choices of the window ("Adota Compensações" first).
    int compensacao = 0;
    int ZeraSaldosNegativos = 0;
    int ZeraArecolherNegativo = 0;
    int CompensaPagtos = 0;
    int CompensaAiNfDe = 0;
    int CompensaSdoNegativo = 0;
    int CompensaOutrasReduc = 0;
    int SuprimeTituloCompensa = 0;
    // What the summary is asked for, filled by the caller.
    QString Inscricao;
    QString CodEstab;
    QString Ano;  // empty: every year
    // The total summary keeps a negative monthly result instead of flooring it.
    int MantemNegativos = 0;
    QString FormaCalculo;
};

// Filled by the total page of the options window.
class TOpcRelAntTotal : public TBaseOpcRelAnt {};

// Filled by the partial page of the options window.
class TOpcRelAntParcial : public TBaseOpcRelAnt {};
