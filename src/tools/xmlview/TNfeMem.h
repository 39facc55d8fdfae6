#pragma once

// The note in memory: everything read from the one file on display, and
// what the windows and the report show. One program-wide object, NfeMem,
// emptied and refilled for each file read.

#include "tools/xmlview/TXmlBaseTxt2.h"
#include "tools/xmlview/TXmlNfeDet.h"
#include "tools/xmlview/TXmlRegistros.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace quindaral {

// An ordered list that creates and owns its elements; indexes from 0.
template <class T>
class ListaXml {
public:
    T* NovoElemento() {
        elementos_.push_back(std::make_unique<T>());
        return elementos_.back().get();
    }
    int Quantidade() const { return int(elementos_.size()); }
    // Raises "indice de elemento (i) fora do limite n" outside 0..n-1.
    T* Elemento(int indice) const;
    void Limpa() { elementos_.clear(); }

protected:
    // Per element: heading + nnn (three digits from 001, longer when
    // needed), the element's lines, an empty line and 40 hyphens.
    template <class Exibe>
    void ExibeElementos(QStringList& linhas, const QString& cabecalho, Exibe exibe) const {
        for (int i = 0; i < Quantidade(); ++i) {
            linhas.append(cabecalho + NumeroElemento(i + 1));
            exibe(*elementos_[size_t(i)], linhas);
            linhas.append(QString());
            linhas.append(FechoElemento());
        }
    }
    static QString NumeroElemento(int n);
    static QString FechoElemento();

private:
    std::vector<std::unique_ptr<T>> elementos_;
};

void ErroIndiceElemento(int indice, int quantidade);

template <class T>
T* ListaXml<T>::Elemento(int indice) const {
    if (indice < 0 || indice >= Quantidade()) ErroIndiceElemento(indice, Quantidade());
    return elementos_[size_t(indice)].get();
}

QString NumeroElementoLista(int n);
template <class T>
QString ListaXml<T>::NumeroElemento(int n) {
    return NumeroElementoLista(n);
}
template <class T>
QString ListaXml<T>::FechoElemento() {
    return QString(40, QLatin1Char('-'));
}

class TXmlNfeFat_lista : public ListaXml<TXmlTxtCobFat2> {
public:
    // "fatura nnn" per element.
    void ExibeDados(QStringList& linhas) const;
};

class TXmlNfeDup_lista : public ListaXml<TXmlTxtCobDup2> {
public:
    // "duplicata nnn" per element, between "DADOS LISTA COB_DUP" and "FIM DE
    // DADOS LISTA COB_DUP" centred to 60, also when empty.
    void ExibeDados(QStringList& linhas) const;
};

class TXmlNfeDet_lista : public ListaXml<TXmlNfeDet> {
public:
    // "produto nnn" and the item's product fields.
    void ExibeProdutos(QStringList& linhas) const;
    // "ICMS GERAL nnn" and the item's general ICMS record.
    void ExibeIcmsGeral(QStringList& linhas) const;
    // "IPI nnn" and the item's IPI record.
    void ExibeIpi(QStringList& linhas) const;
};

class TNfeMem {
public:
    TNfeMem() { Limpa(); }
    TNfeMem(const TNfeMem&) = delete;
    TNfeMem& operator=(const TNfeMem&) = delete;

    // Back to the freshly built note.
    void Limpa();
    // label + " : " + text.
    void AdicionaNaoPrevisto(const QString& rotulo, const QString& texto);
    void ExibeNaoPrevistos(QStringList& linhas) const { linhas.append(NaoPrevistos); }

    QStringList NaoPrevistos;
    TInfDocXml DocXml;
    TInfNfeProc NfeProc;
    TInfInfNfe InfNfe;
    QString VersaoProt;
    TXmlTxtIde_x Ide;
    TXmlTxtEmit_x Emit;
    TXmlTxtDest_x Dest;
    TXmlInfProt_x InfProt;
    TXmlTotIcms_x TotIcms;
    TXmlTransp_x Transp;
    TXmlTranspVol2 TranspVol;
    TXmlNfeFat_lista Faturas;
    TXmlNfeDup_lista Duplicatas;
    TXmlNfeDet_lista Itens;
};

// The note of the file on display.
extern TNfeMem NfeMem;

}  // namespace quindaral
