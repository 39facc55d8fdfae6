#pragma once

// Small builders for query models, as the wizard fills them, and the means
// to compare lines with their blanks visible.

#include "queries/builder/TInfConsulta.h"

#include <QFile>
#include <QStringList>

#include <initializer_list>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace modelo {

// Each line between brackets, so that a blank at either end shows in a
// failure message.
inline std::vector<std::string> Visiveis(const QStringList& linhas) {
    std::vector<std::string> r;
    for (const QString& l : linhas) r.push_back("[" + l.toStdString() + "]");
    return r;
}

// The lines of a hand-written file under fixtures/queries: every line as it
// stands, blanks included, the last line ended by a line feed.
inline QStringList LinhasDoArquivo(const QString& nome) {
    QFile f(testsupport::fixturePath(QStringLiteral("queries/") + nome));
    if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("<missing file ") + nome + QStringLiteral(">")};
    QStringList linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!linhas.isEmpty() && linhas.back().isEmpty()) linhas.removeLast();
    return linhas;
}

inline TInfTabela Tabela(const QString& nome, std::initializer_list<const char*> colunas) {
    TInfTabela t;
    t.Ok = true;
    t.NomeTabela = nome;
    for (const char* c : colunas) {
        TCampo campo;
        campo.Ok = true;
        campo.NomeCampo = QString::fromUtf8(c);
        t.AdicionaCampo(campo);
    }
    return t;
}

inline TItemSelect Coluna(const QString& campo, const QString& apelido = QString()) {
    TItemSelect s;
    s.Campo = campo;
    s.Apelido = apelido;
    return s;
}

inline TItemWhere Condicao(const QString& campo, const QString& op, const QString& valor, bool opAnd = true) {
    TItemWhere w;
    w.Ok = true;
    w.NomeCampo = campo;
    w.OpCompara = op;
    w.Valor = valor;
    w.OpAnd = opAnd;
    return w;
}

// An ON condition as the wizard makes it: the letters from the model.
inline TItemJoin Juncao(const TInfConsulta& c, const QString& tab1, const QString& cpo1, const QString& op,
                        const QString& tab2 = QString(), const QString& cpo2 = QString(), bool opAnd = true) {
    TItemJoin j;
    j.Ok = true;
    j.NomeTab1 = tab1;
    j.NomeCpo1 = cpo1;
    j.OpCompara = op;
    j.NomeTab2 = tab2;
    j.NomeCpo2 = cpo2;
    j.OpAnd = opAnd;
    j.Apelido1 = c.LetraApelidoTabela(tab1);
    if (!tab2.isEmpty()) j.Apelido2 = c.LetraApelidoTabela(tab2);
    return j;
}

// Adds the tables and gives them their letters, as the wizard does.
inline void Tabelas(TInfConsulta& c, std::initializer_list<TInfTabela> tabelas) {
    for (const TInfTabela& t : tabelas) c.AdicionaTabela(t);
    c.AtribuiApelidos();
}

// The first condition of table i fixes its join kind.
inline void Junta(TInfConsulta& c, int i, int lado, int tipo, const TItemJoin& j) {
    if (!c.TemTipoJoin(i)) c.DefineTipoJoin(i, lado, tipo);
    c.AdicionaItemJoin(i, j);
}

// Tables CLIENTES and PEDIDOS; columns A.NOME and B.VALOR (alias TOTAL);
// PEDIDOS joined LEFT OUTER on A.CODIGO = B.CODCLI; A.UF = 'PE'; ORDER BY
// A.NOME.
inline void ClientesPedidos(TInfConsulta& c) {
    Tabelas(c, {Tabela("CLIENTES", {"CODIGO", "NOME", "UF"}), Tabela("PEDIDOS", {"CODCLI", "VALOR"})});
    c.CamposSelect.AdicionaCopia(Coluna("A.NOME"));
    c.CamposSelect.AdicionaCopia(Coluna("B.VALOR", "TOTAL"));
    Junta(c, 1, 0, 0, Juncao(c, "CLIENTES", "CODIGO", "=", "PEDIDOS", "CODCLI"));
    c.CondWhere.AdicionaItem(Condicao("A.UF", "=", "'PE'"));
    c.AdicionaOrderBy("A.NOME");
}

}  // namespace modelo
