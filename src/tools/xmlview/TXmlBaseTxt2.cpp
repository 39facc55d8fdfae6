/*
 * Implements the field list shared by the viewer's records: descriptors are declared first, then
 * values are converted on the way in and read back by name. Writers and PegaVlrCpo find fields
 * through PegaCampo, which raises on an empty list, while PegaValor does its own, more lenient
 * search. Values under undeclared names are not lost but collect as lines that ExibeCampos prints
 * last.
 */
#include "tools/xmlview/TXmlBaseTxt2.h"

#include "common/Rotinasgerais.h"
#include "fb/Query.h"
#include "tools/xmlview/Geralquindaral.h"

#include <exception>

namespace quindaral {

namespace {
QString LinhaNaoPrevista(const QString& nome, const QString& valor) {
    return QStringLiteral("cpo: ") + nome + QStringLiteral(" - vlr: ") + valor;
}

// Only the default branch strips quotes; it serves texts, integers and unknown type codes alike. A
// decimal "1234.56" becomes "1234,56".
QString Convertido(int tipo, const QString& valor) {
    switch (tipo) {
        case CpoData: return DataXmlTexto(valor);
        case CpoDecimal: return Rotinasgerais::TrocaCaractereValor(valor, QLatin1Char('.'), QLatin1Char(','));
        default: return Rotinasgerais::RetiraAspas(valor);
    }
}

// Upper-cased and stripped of leading and trailing blanks and control
// characters.
QString NomeFolgado(const QString& nome) {
    qsizetype i = 0, f = nome.size();
    while (i < f && nome.at(i).unicode() <= 0x20) ++i;
    while (f > i && nome.at(f - 1).unicode() <= 0x20) --f;
    return nome.mid(i, f - i).toUpper();
}
}  // namespace

// Virtual calls made here cannot reach a derived class, so a record class has to declare its own
// fields in its own constructor.
TXmlBaseTxt2::TXmlBaseTxt2() {
    TXmlBaseTxt2::DefineCampos();
    TXmlBaseTxt2::Limpa();
}

TXmlBaseTxt2::~TXmlBaseTxt2() = default;

// Destroys the descriptors, so pointers obtained earlier from PegaCampo become invalid.
void TXmlBaseTxt2::DefineCampos() {
    Campos.clear();
    NaoPrevistos.clear();
}

void TXmlBaseTxt2::Limpa() {
    for (auto& c : Campos) c->Valor.clear();
    NaoPrevistos.clear();
}

bool TXmlBaseTxt2::GravaDadosSql(fb::Query& comando) {
    try {
        comando.SQL().clear();
        comando.SQL().append(ComandoSql.join(QLatin1Char('\n')));
        comando.ExecSQL();
        // True means only that no exception came out; the cause of a failure is dropped.
        return true;
    } catch (...) {
        return false;
    }
}

bool TXmlBaseTxt2::GravaDados() { return false; }

void TXmlBaseTxt2::AdicionaCampo(const QString& nome, int tipo, int tamanho) {
    Campos.push_back(std::make_unique<TTipoCpoXml_x>(nome, tipo, tamanho));
}

// There is no early exit, so with a repeated name the last declared field wins, as in PegaValor.
// The record keeps ownership of the field returned.
TTipoCpoXml_x* TXmlBaseTxt2::PegaCampo(const QString& nome) {
    if (Campos.empty()) throw Rotinasgerais::Erro(QStringLiteral("falta adicionar campos"));
    const QString procurado = nome.toUpper();
    TTipoCpoXml_x* achado = nullptr;
    for (auto& c : Campos)
        if (c->Nome.toUpper() == procurado) achado = c.get();
    return achado;
}

void TXmlBaseTxt2::AdicionaDado(const QString& nome, const QString& valor) {
    try {
        TTipoCpoXml_x* campo = PegaCampo(nome);
        if (!campo) {
            NaoPrevistos.append(LinhaNaoPrevista(nome, valor));
            return;
        }
        campo->Valor = Convertido(campo->Tipo, valor);
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA TXmlBaseTxt2::AdicionaDado\nNomeCpo: ") + nome +
                                  QStringLiteral("\nConteudo: ") + valor + QLatin1Char('\n') +
                                  QString::fromUtf8(e.what()));
    }
}

// Errors come out as PegaCampo raised them, without the routine name and content AdicionaDado
// adds.
void TXmlBaseTxt2::AdicionaDadoTexto(const QString& nome, const QString& valor) {
    if (TTipoCpoXml_x* campo = PegaCampo(nome))
        campo->Valor = Rotinasgerais::RetiraAspas(valor);
    else
        NaoPrevistos.append(LinhaNaoPrevista(nome, valor));
}

void TXmlBaseTxt2::AdicionaNaoPrevisto(const QString& rotulo, const QString& texto) {
    NaoPrevistos.append(LinhaNaoPrevista(rotulo, texto));
}

QString TXmlBaseTxt2::PegaVlrCpo(const QString& nome) {
    const TTipoCpoXml_x* campo = PegaCampo(nome);
    return campo ? campo->Valor : QStringLiteral("NaoPrevistos: ") + nome;
}

// An empty field and an undeclared name both give an empty text, so callers cannot tell them
// apart.
QString TXmlBaseTxt2::PegaValor(const QString& nome) const {
    const QString procurado = NomeFolgado(nome);
    QString valor;
    for (const auto& c : Campos)
        if (NomeFolgado(c->Nome) == procurado) valor = c->Valor;
    return valor;
}

// Afterwards no field is empty, so code that looks for a missing value must test for "0" as well.
void TXmlBaseTxt2::ClearVlrCpos() {
    for (auto& c : Campos) c->Valor = QStringLiteral("0");
}

void TXmlBaseTxt2::ExibeCampos(QStringList& linhas) const {
    for (const auto& c : Campos) linhas.append(c->Nome + QStringLiteral(": ") + c->Valor);
    linhas.append(QString());
    linhas.append(QStringLiteral("NÃO PREVISTOS"));
    linhas.append(NaoPrevistos);
}

}  // namespace quindaral
