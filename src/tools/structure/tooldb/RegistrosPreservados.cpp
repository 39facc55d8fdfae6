/*
 * Fills, clears and describes the records of preserved variables. An item is filled either from
 * one row holding its thirty contents or from an item row together with its group's contents, and
 * ok marks it as filled. Descreve lists a filled item, TextoDescricao joins that list into one
 * text and MostraDados shows it.
 */
#include "tools/structure/tooldb/RegistrosPreservados.h"

#include "common/Rotinasgerais.h"
#include "ui/Dialogs.h"

namespace pranchelo {

using Rotinasgerais::Str;

namespace {
// Two digits with a leading zero: 7 gives CONTEUDO_VAR_07, 30 gives CONTEUDO_VAR_30.
QString NomeConteudo(int k) { return QStringLiteral("CONTEUDO_VAR_%1").arg(k, 2, 10, QLatin1Char('0')); }
}  // namespace

void TCadPreservaVarGr::Limpa() {
    ok = false;
    CODIGO = 0;
    DESCRICAO.clear();
}

void TCadPreservaVarItens::Limpa() {
    ok = false;
    CODIGO = 0;
    COD_GR = 0;
    DESCRICAO = QStringLiteral("0");
    for (QString& c : conteudos_) c = QStringLiteral("0");
    Grupo.Limpa();
}

bool TCadPreservaVarItens::CarregaDados(const fb::Query& dataset) {
    ok = true;
    CODIGO = dataset.FieldByName(QStringLiteral("CODIGO")).AsInteger();
    COD_GR = dataset.FieldByName(QStringLiteral("COD_GR")).AsInteger();
    DESCRICAO = dataset.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    // Grupo is not touched here; CarregaDoGrupo is the one that sets it.
    for (int k = 1; k <= NumeroConteudos; ++k) CONTEUDO_VAR(k) = dataset.FieldByName(NomeConteudo(k)).AsString();
    return ok;
}

void TCadPreservaVarItens::CarregaDoGrupo(const fb::Query& item, const QStringList& conteudosDoGrupo,
                                          const TCadPreservaVarGr& grupo) {
    // Clearing first leaves "0" in the contents the list does not reach: with three entries, 1 to
    // 3 are filled and 4 to 30 stay "0". grupo must not be this record's own Grupo, which is
    // emptied here before the copy below.
    Limpa();
    ok = true;
    CODIGO = item.FieldByName(QStringLiteral("CODIGO")).AsInteger();
    COD_GR = item.FieldByName(QStringLiteral("COD_GR")).AsInteger();
    DESCRICAO = item.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    for (int k = 1; k <= NumeroConteudos && k <= conteudosDoGrupo.size(); ++k) CONTEUDO_VAR(k) = conteudosDoGrupo[k - 1];
    Grupo = grupo;
}

bool TCadPreservaVarItens::Descreve(QStringList& lista) const {
    lista.clear();
    if (!ok) return false;
    lista << QStringLiteral("CODIGO: ") + Str(CODIGO) << QStringLiteral("COD_GR: ") + Str(COD_GR)
          << QStringLiteral("DESCRICAO: ") + DESCRICAO;
    for (int k = 1; k <= NumeroConteudos; ++k) lista << NomeConteudo(k) + QStringLiteral(": ") + CONTEUDO_VAR(k);
    // These four lines complete the 37: 3 for the item, 30 contents and 4 for the group.
    lista << QString(40, QLatin1Char('-')) << QStringLiteral("DADOS DO GRUPO") << QStringLiteral("CODIGO: ") + Str(Grupo.CODIGO)
          << QStringLiteral("DESCRICAO: ") + Grupo.DESCRICAO;
    return !lista.isEmpty();
}

QString TCadPreservaVarItens::TextoDescricao() const {
    QStringList lista;
    Descreve(lista);
    QString texto;
    // Each line ends in CR LF, the last one too; an unfilled record gives an empty text.
    for (const QString& l : lista) texto += l + QStringLiteral("\r\n");
    return texto;
}

void TCadPreservaVarItens::MostraDados() const { ui::ShowMessage(TextoDescricao()); }

void TPrancheloPresVarItens::Limpa() {
    ok = false;
    CODIGO = 0;
    COD_GR.clear();
    DESCRICAO.clear();
    NOME_VAR.clear();
    CONTEUDO_VAR.clear();
}

}  // namespace pranchelo
