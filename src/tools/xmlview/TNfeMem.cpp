/*
 * Holds the note being viewed in one global object and turns its lists into lines of text. Each
 * list view passes a heading and a small function to ExibeElementos, which applies it to the
 * elements, so the same items give separate product, ICMS and IPI views. Limpa empties the object
 * in place, so references to it stay good from one file to the next.
 */
#include "tools/xmlview/TNfeMem.h"

#include "common/Rotinasgerais.h"
#include "tools/xmlview/Geralquindaral.h"

namespace quindaral {

TNfeMem NfeMem;

// Always throws. Index 5 in a list of 3 gives "indice de elemento (5) fora do limite 3".
void ErroIndiceElemento(int indice, int quantidade) {
    throw Rotinasgerais::Erro(QStringLiteral("indice de elemento (") + QString::number(indice) +
                              QStringLiteral(") fora do limite ") + QString::number(quantidade));
}

QString NumeroElementoLista(int n) { return Rotinasgerais::IntComZeros(n, 3); }

void TXmlNfeFat_lista::ExibeDados(QStringList& linhas) const {
    ExibeElementos(linhas, QStringLiteral("fatura "),
                   [](const TXmlTxtCobFat2& e, QStringList& l) { e.ExibeDados(l); });
}

void TXmlNfeDup_lista::ExibeDados(QStringList& linhas) const {
    // The opening and closing titles are written even when the list is empty.
    linhas.append(TituloCentralizado(QStringLiteral("DADOS LISTA COB_DUP"), 60));
    ExibeElementos(linhas, QStringLiteral("duplicata "),
                   [](const TXmlTxtCobDup2& e, QStringList& l) { e.ExibeDados(l); });
    linhas.append(TituloCentralizado(QStringLiteral("FIM DE DADOS LISTA COB_DUP"), 60));
}

void TXmlNfeDet_lista::ExibeProdutos(QStringList& linhas) const {
    ExibeElementos(linhas, QStringLiteral("produto "), [](const TXmlNfeDet& e, QStringList& l) { e.ExibeDados(l); });
}

void TXmlNfeDet_lista::ExibeIcmsGeral(QStringList& linhas) const {
    ExibeElementos(linhas, QStringLiteral("ICMS GERAL "),
                   [](const TXmlNfeDet& e, QStringList& l) { e.IcmsGeral.ExibeCampos(l); });
}

void TXmlNfeDet_lista::ExibeIpi(QStringList& linhas) const {
    ExibeElementos(linhas, QStringLiteral("IPI "), [](const TXmlNfeDet& e, QStringList& l) { e.Ipi.ExibeCampos(l); });
}

void TNfeMem::Limpa() {
    DocXml.Limpa();
    NfeProc.Limpa();
    InfNfe.Limpa();
    VersaoProt.clear();
    // The records differ in type and are cleared through their common base. A record added to the
    // note must be cleared here too, or it would carry values over from the previous file.
    for (TXmlBaseTxt2* r : std::initializer_list<TXmlBaseTxt2*>{&Ide, &Emit, &Dest, &InfProt, &TotIcms, &Transp, &TranspVol}) r->Limpa();
    Faturas.Limpa();
    Duplicatas.Limpa();
    Itens.Limpa();
    NaoPrevistos.clear();
}

void TNfeMem::AdicionaNaoPrevisto(const QString& rotulo, const QString& texto) {
    // Entries keep their order of arrival, and repeats are kept.
    NaoPrevistos.append(rotulo + QStringLiteral(" : ") + texto);
}

}  // namespace quindaral
