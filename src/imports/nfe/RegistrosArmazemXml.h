#pragma once

// Small records around the NF-e XML store: the taxpayer and month picked
// among the imported notes, the caption of the XML error window, and one
// party (emitter or recipient) of an imported note as its row gives it.

#include <QString>

namespace fb {
class Query;
}

// A CNPJ or CPF with the first and last day of one month, chosen by the
// company picker of the import window.
class TSelContribPer2 {
public:
    TSelContribPer2() { Limpa(); }
    TSelContribPer2(const TSelContribPer2&) = default;
    TSelContribPer2& operator=(const TSelContribPer2&) = default;

    // Unchosen, the three texts empty.
    void Limpa();
    bool Selecionado() const { return Escolhido; }
    // CnpjCpf, DataInicial and DataFinal, one per line, in a message box.
    void Mostra() const;
    // The month of the given year: "01/<mes>/<ano>" as given, and its last
    // day (February 29 in leap years).
    void DefinePeriodo(const QString& mes, const QString& ano);

    bool Escolhido = false;
    QString CnpjCpf;
    QString DataInicial;
    QString DataFinal;
    // A number the import window's CNPJ/CPF pages carry with the choice; 0
    // unless they set it.
    int Numero = 0;
};

// The picker's choice, kept by the import window.
extern TSelContribPer2 SelContribPerXml;

// The caption of the XML error window.
class TInfXmlDllServico {
public:
    // The program's version text: executable name, ", Versão de " and its
    // file date, ", às " and its file time.
    QString TextoTitulo() const;
};

extern TInfXmlDllServico InfXmlDllServico;

// One party of an imported note: the note key and the 21 texts of its
// X010_EMIT or X014_DEST row, exactly as the row gives them (a null column
// gives the empty text), and the recipient's idEstrangeiro where the row has
// that column.
class TInfEmitDest2 {
public:
    TInfEmitDest2() { Limpa(); }
    TInfEmitDest2(const TInfEmitDest2&) = default;
    TInfEmitDest2& operator=(TInfEmitDest2 outro) {
        swap(outro);
        return *this;
    }

    // Ok false, every text empty.
    void Limpa();
    // Reads the dataset's current row by column name (the dataset is neither
    // moved nor closed); Ok becomes true first. A missing column raises the
    // dataset's error with the fields read before it already filled.
    bool PreencheDoDataSet(const fb::Query& dataset);
    // The CNPJ when it is not empty (blanks count as present), else the CPF.
    QString CnpjOuCpf() const;
    // The digits of the state registration in order; "0" when there is none.
    QString InscEstadualSoDigitos() const;

    bool Ok = false;
    QString CodigoNfe;
    QString Cnpj;
    QString Cpf;
    QString XNome;
    QString XFant;
    QString XLgr;
    QString Nro;
    QString XCpl;
    QString XBairro;
    QString CMun;
    QString XMun;
    QString Uf;
    QString Cep;
    QString CPais;
    QString XPais;
    QString Fone;
    QString Ie;
    QString Iest;
    QString Im;
    QString Cnae;
    QString Crt;
    QString Email;
    // The identification of a recipient abroad; X014_DEST alone has it.
    QString IdEstrangeiro;

private:
    void swap(TInfEmitDest2& outro) noexcept;
};
