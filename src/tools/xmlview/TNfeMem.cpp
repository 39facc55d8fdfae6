#include "tools/xmlview/TNfeMem.h"

#include "app/Rotinasgerais.h"
#include "tools/xmlview/Geralquindaral.h"

namespace quindaral {

TNfeMem NfeMem;

void ErroIndiceElemento(int indice, int quantidade) {
    throw Rotinasgerais::Erro(QStringLiteral("indice de elemento (") + QString::number(indice) +
                              QStringLiteral(") fora do limite ") + QString::number(quantidade));
}

QString NumeroElementoLista(int n) { return Rotinasgerais::IntComZeros(n, 3); }

void TXmlTxtCobFat2::DefineCampos() {
    Limpa();
    AdicionaCampo(QStringLiteral("CODIGONFE"), CpoInteiro, 0);
    AdicionaCampo(QStringLiteral("nFat"), CpoTexto, 60);
    AdicionaCampo(QStringLiteral("vOrig"), CpoDecimal, 0);
    AdicionaCampo(QStringLiteral("vDesc"), CpoDecimal, 0);
    AdicionaCampo(QStringLiteral("vLiq"), CpoDecimal, 0);
}

void TXmlTxtCobDup2::DefineCampos() {
    Limpa();
    AdicionaCampo(QStringLiteral("CODIGONFE"), CpoInteiro, 0);
    AdicionaCampo(QStringLiteral("nDup"), CpoTexto, 60);
    AdicionaCampo(QStringLiteral("dVenc"), CpoData, 0);
    AdicionaCampo(QStringLiteral("vDup"), CpoDecimal, 0);
}

namespace {
template <class F>
void ComErroDe(const char* classe, F f) {
    try {
        f();
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA ") + QLatin1String(classe) +
                                  QStringLiteral("::ExibeDados: ") + QString::fromUtf8(e.what()));
    }
}
}  // namespace

void TXmlTxtCobFat2::ExibeDados(QStringList& linhas) const {
    ComErroDe("TXmlTxtCobFat2", [&] {
        linhas.append(TituloCentralizado(QStringLiteral("DADOS COB_FAT"), 60));
        ExibeCampos(linhas);
        linhas.append(TituloCentralizado(QStringLiteral("FIM DE DADOS COB_FAT"), 60));
    });
}

void TXmlTxtCobDup2::ExibeDados(QStringList& linhas) const {
    ComErroDe("TXmlTxtCobDup2", [&] { ExibeCampos(linhas); });
}

void TXmlNfeFat_lista::ExibeDados(QStringList& linhas) const {
    ExibeElementos(linhas, QStringLiteral("fatura "),
                   [](const TXmlTxtCobFat2& e, QStringList& l) { e.ExibeDados(l); });
}

void TXmlNfeDup_lista::ExibeDados(QStringList& linhas) const {
    linhas.append(TituloCentralizado(QStringLiteral("DADOS LISTA COB_DUP"), 60));
    ExibeElementos(linhas, QStringLiteral("duplicata "),
                   [](const TXmlTxtCobDup2& e, QStringList& l) { e.ExibeDados(l); });
    linhas.append(TituloCentralizado(QStringLiteral("FIM DE DADOS LISTA COB_DUP"), 60));
}

void TNfeMem::Limpa() {
    DocXml.Limpa();
    NfeProc.Limpa();
    InfNfe.Limpa();
    VersaoProt.clear();
    Faturas.Limpa();
    Duplicatas.Limpa();
    NaoPrevistos.clear();
}

void TNfeMem::AdicionaNaoPrevisto(const QString& rotulo, const QString& texto) {
    NaoPrevistos.append(rotulo + QStringLiteral(" : ") + texto);
}

}  // namespace quindaral
