#pragma once

// The parameters of a printed intimation: the taxpayer's identification,
// the deadline, the period and the two fiscal agents, carried from the
// window that gathers them to the print routine. A plain value: copies are
// whole and independent.

#include <QString>

class TParRelIntima {
public:
    TParRelIntima() = default;
    TParRelIntima(const TParRelIntima& o) { *this = o; }
    TParRelIntima& operator=(const TParRelIntima& o);
    ~TParRelIntima() = default;

    // Flag false, every text empty.
    void Limpa();

    bool Pronto = false;
    QString Nome;
    QString Fantasia;
    QString Cnpj;
    QString Inscricao;
    QString Endereco;
    QString Municipio;
    QString Uf;
    QString PrazoQuant;
    QString PrazoUnidade;
    QString Periodo;
    QString Preposto1Nome;
    QString Preposto1Matricula;
    QString Preposto2Nome;
    QString Preposto2Matricula;
};
