/*
 * Edits the in-memory query and writes it out as the lines of a SELECT command. Tables enter
 * through AdicionaTabela, and each table after the first carries the join that ties it to the
 * earlier ones. MontaSql drives the writing: it assigns the alias letters by table position, then
 * has the SELECT columns, FROM, the joins, WHERE and ORDER BY append to one shared list. Stored
 * references are plain text such as A.CODIGO, so they only make sense while the tables keep their
 * order. To write without letters, MontaSql translates copies of those references back to table
 * names.
 */
#include "queries/builder/TInfConsulta.h"

#include "common/Rotinasgerais.h"
#include "fb/Query.h"
#include "ui/Dialogs.h"

#include <algorithm>
#include <stdexcept>

using Rotinasgerais::Str;

namespace {

const QString kRecuo = QStringLiteral("    ");

// Marked noreturn because callers go straight on to index a vector after their range check,
// relying on this never coming back.
[[noreturn]] void ForaDosLimites(const QString& texto) { throw std::out_of_range(texto.toStdString()); }

QString Conectivo(bool opAnd) { return opAnd ? QStringLiteral("AND ") : QStringLiteral("OR "); }

// IS NULL and IS NOT NULL take no value; every other operator of the
// conditions page (LIKE and BETWEEN too) is followed by the value as typed.
bool OperadorSemValor(const QString& operador) {
    // Trims the ends, reduces inner runs of blanks to one and ignores case, so " is  null" is
    // recognised as "IS NULL" and gets no value after it.
    const QString op = operador.simplified().toUpper();
    return op == QLatin1String("IS NULL") || op == QLatin1String("IS NOT NULL");
}

QString SimOuNao(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

// Compares against the ASCII ranges instead of using QChar::isLetter, which would also accept an
// accented letter such as "É" and let NomeSql leave that name without quotes.
bool CaractereDeNomeRegular(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '$';
}

}  // namespace

// ============================================================== TItemWhere

void TItemWhere::Limpa() { *this = TItemWhere(); }

// Built from the inside out: the opening parenthesis goes on before the connective, so the
// connective ends up outside it. With A.CODIGO, "=", value 10, OpAnd false and both flags on, the
// line is "    OR ( A.CODIGO = 10 )".
QString TItemWhere::MontaLinhaWhere(bool parenteses, bool conectivo) const {
    QString t = NomeCampo + QLatin1Char(' ') + OpCompara;
    if (parenteses) t = QStringLiteral("( ") + t;
    if (conectivo) t = Conectivo(OpAnd) + t;
    if (!OperadorSemValor(OpCompara)) t += QLatin1Char(' ') + Valor;
    if (parenteses) t += QStringLiteral(" )");
    return kRecuo + t;
}

QString TItemWhere::ObtemResumo() const {
    return QStringList{NomeCampo, OpCompara, Valor, SimOuNao(OpAnd), SimOuNao(ValorTexto)}.join(QLatin1Char(' '));
}

// ============================================================== TCondWhere

void TCondWhere::Limpa() {
    Ok = false;
    Itens.clear();
}

void TCondWhere::AdicionaItem(const TItemWhere& item) { Itens.push_back(item); }

void TCondWhere::ExcluiItem(int k) {
    // The check must precede the erase: an iterator outside the vector is undefined behaviour, and
    // raising here leaves the conditions untouched.
    if (k < 0 || k >= Quantidade()) ForaDosLimites(QStringLiteral("item where fora dos limites na classe"));
    Itens.erase(Itens.begin() + k);
}

void TCondWhere::SubstituiItem(int k, const TItemWhere& item) {
    if (k < 0 || k >= Quantidade()) ForaDosLimites(QStringLiteral("item where fora dos limites na classe"));
    Itens[size_t(k)] = item;
}

void TCondWhere::ListaItens(QStringList& lista) const {
    lista.clear();
    for (const TItemWhere& item : Itens) lista << item.ObtemResumo();
}

// The first condition is written without its connective, so its OpAnd has no effect on the
// command. Two conditions give four lines: the opening, the two conditions and the closing
// parenthesis. Lines are appended, since MontaSql has already put SELECT, FROM and the joins in
// the same list.
void TCondWhere::MontaSqlWhere(QStringList& lista) const {
    if (Itens.empty()) return;
    lista << QStringLiteral("WHERE ( ");
    for (size_t k = 0; k < Itens.size(); ++k) lista << Itens[k].MontaLinhaWhere(true, k > 0);
    lista << QStringLiteral(" ) ");
}

void TCondWhere::MontaSqlWherePhp(QStringList& lista) const {
    if (Itens.empty()) return;
    lista << QStringLiteral("WHERE (");
    for (size_t k = 0; k < Itens.size(); ++k) lista << Itens[k].MontaLinhaWhere(true, k > 0);
    lista << QStringLiteral(" ) ");
}

// ================================================================== TCampo

void TCampo::Limpa() { *this = TCampo(); }

// =============================================================== TItemJoin

void TItemJoin::Limpa() { *this = TItemJoin(); }

// The letters come from Apelido1 and Apelido2, stored in the condition itself, and are not looked
// up in the query. They therefore have to agree with the letters AtribuiApelidos gives the tables.
// Column names pass through NomeSql in both modes, table names only when no letters are used.
QString TItemJoin::MontaCondicao(bool parenteses, bool conectivo, bool usaApelidos) const {
    QString t;
    if (conectivo) t = Conectivo(OpAnd);
    t += (usaApelidos ? Apelido1 : TInfConsulta::NomeSql(NomeTab1)) + QLatin1Char('.') + TInfConsulta::NomeSql(NomeCpo1);
    t += QLatin1Char(' ') + OpCompara + QLatin1Char(' ');
    // The operator's length decides whether a right side follows: "=", "<>" and ">=" have one or
    // two characters and get the second column, while "IS NULL" has seven and ends the condition.
    if (OpCompara.size() < 3)
        t += (usaApelidos ? Apelido2 : TInfConsulta::NomeSql(NomeTab2)) + QLatin1Char('.') +
             TInfConsulta::NomeSql(NomeCpo2);
    if (parenteses) t = QStringLiteral("( ") + t + QStringLiteral(" )");
    return t;
}

QString TItemJoin::TextoDados() const {
    return QStringLiteral("NomeTab1: ") + NomeTab1 + QStringLiteral("\nNomeCpo1: ") + NomeCpo1 +
           QStringLiteral("\nOpCompara: ") + OpCompara + QStringLiteral("\nNomeTab2: ") + NomeTab2 +
           QStringLiteral("\nNomeCpo2: ") + NomeCpo2 + QStringLiteral("\nApelido1: ") + Apelido1 +
           QStringLiteral("\nApelido2: ") + Apelido2 +
           (OpAnd ? QStringLiteral("\nOpAnd: true") : QStringLiteral("\nOpAnd: false")) + QStringLiteral("\nLEFT: ") +
           Str(LEFT) + QStringLiteral("\nOUTER: ") + Str(OUTER);
}

void TItemJoin::MostraDados() const { ui::dialogs().Message(TextoDados()); }

// ================================================================ TInfJoin

void TInfJoin::Limpa() { *this = TInfJoin(); }

// Also serves as the range check of ExcluiItem, SubstituiItem and TextoItem, so all of them raise
// the same error before touching anything.
const TItemJoin& TInfJoin::ObtemItem(int k) const {
    if (k < 0 || k >= Quantidade()) ForaDosLimites(QStringLiteral("erro indice TItemJoin em TInfJoin"));
    return Itens[size_t(k)];
}

void TInfJoin::ExcluiItem(int k) {
    // Called only for its range check; the returned reference is dropped.
    ObtemItem(k);
    Itens.erase(Itens.begin() + k);
}

// The condition is already stored when the message box opens, so the box shows the copy held by
// the join. SubstituiItem neither shows a box nor changes Ok.
void TInfJoin::AdicionaItem(const TItemJoin& item) {
    Itens.push_back(item);
    Ok = true;
    Itens.back().MostraDados();
}

void TInfJoin::SubstituiItem(int k, const TItemJoin& item) {
    ObtemItem(k);
    Itens[size_t(k)] = item;
}

// The value 2, meaning no word, counts as a choice; only the initial -1 means that nothing was
// chosen yet.
bool TInfJoin::TemTipoJoin() const { return LEFT >= 0 && OUTER >= 0; }

// LEFT 0 and OUTER 0 with table CLIENTES and letter B give "LEFT OUTER JOIN CLIENTES B"; LEFT 2
// and OUTER 1 with an empty letter give "INNER JOIN CLIENTES".
QString TInfJoin::LinhaJoin(const QString& letra) const {
    QString t;
    if (LEFT == 0) t = QStringLiteral("LEFT ");
    else if (LEFT == 1) t = QStringLiteral("RIGHT ");
    if (OUTER == 0) t += QStringLiteral("OUTER ");
    else if (OUTER == 1) t += QStringLiteral("INNER ");
    t += QStringLiteral("JOIN ") + TInfConsulta::NomeSql(NomeTabela);
    if (!letra.isEmpty()) t += QLatin1Char(' ') + letra;
    return t;
}

void TInfJoin::MontaSqlJoin(QStringList& lista, const QString& letra, bool usaApelidos) const {
    lista << LinhaJoin(letra);
    // One pair of parentheses spans all the conditions: it opens on the first line and closes on
    // the last, which are the same line when there is a single condition. Two conditions give "
    // ON ( A.X = B.X" and then "    AND A.Y = B.Y )".
    for (size_t k = 0; k < Itens.size(); ++k) {
        QString linha = k == 0 ? QStringLiteral("    ON ( ") + Itens[k].MontaCondicao(false, false, usaApelidos)
                               : kRecuo + Itens[k].MontaCondicao(false, true, usaApelidos);
        if (k + 1 == Itens.size()) linha += QStringLiteral(" )");
        lista << linha;
    }
}

void TInfJoin::ListaJoin(QStringList& lista) const {
    lista.clear();
    // Both tests are needed: Ok stays true after ExcluiItem removes the last condition, so it does
    // not by itself prove that there is something to list.
    if (!Ok || Itens.empty()) return;
    lista << LinhaJoin(QString());
    for (const TItemJoin& item : Itens) lista << kRecuo + item.MontaCondicao(false, true, true);
}

QString TInfJoin::TextoItem(int k, const QString& prefixo) const {
    const TItemJoin& item = ObtemItem(k);
    return (prefixo.isEmpty() ? QString() : QLatin1Char(' ') + prefixo) + kRecuo + item.MontaCondicao(false, true, true);
}

// ============================================================== TInfTabela

TInfTabela::TInfTabela(const TInfTabela& o) : Ok(o.Ok), NomeTabela(o.NomeTabela), Apelido(o.Apelido), Campos(o.Campos) {}

// The self-assignment test matters here: without it, assigning a table to itself would clear its
// own join. Clearing also empties the join's NomeTabela, which is why AdicionaTabela and
// MontaSqlJoins fill it in again.
TInfTabela& TInfTabela::operator=(const TInfTabela& o) {
    if (this == &o) return *this;
    Ok = o.Ok;
    NomeTabela = o.NomeTabela;
    Apelido = o.Apelido;
    Campos = o.Campos;
    Join.Limpa();
    return *this;
}

void TInfTabela::Limpa() {
    Ok = false;
    Campos.clear();
    NomeTabela.clear();
    Apelido.clear();
}

// Fills only Campos; NomeTabela and Ok are not set from the argument. Columns are appended, so a
// second call for the same table lists them twice unless Limpa comes between.
void TInfTabela::AdicionaCamposTabela(const QString& nomeTabela, fb::Database& db, fb::Transaction* tr) {
    if (nomeTabela.isEmpty())
        throw std::invalid_argument("erro classe TInfTabela: nome da tabela vazio em AdicionaCamposTabela");
    fb::Query query(db, tr);
    query.SQL() << QStringLiteral("select * from ") + TInfConsulta::NomeSql(nomeTabela);
    // The field descriptions come with the prepared statement: no row is read.
    query.Prepare();
    // Columns are gathered apart and appended in one go, so an error while reading the
    // descriptions leaves Campos as it was.
    std::vector<TCampo> lidos;
    for (int i = 0; i < query.FieldCount(); ++i) {
        const fb::FieldDef& def = query.FieldDefs(i);
        TCampo campo;
        campo.NomeCampo = def.name;
        campo.TipoCampo = Str(int(def.type));
        campo.TamanhoCampo = Str(def.size);
        lidos.push_back(campo);
    }
    Campos.insert(Campos.end(), lidos.begin(), lidos.end());
}

void TInfTabela::AdicionaCampo(const TCampo& campo) { Campos.push_back(campo); }

const TCampo& TInfTabela::ObtemCampo(int i) const {
    if (i < 0 || i >= QuantidadeCampos())
        ForaDosLimites(QStringLiteral("indice campotab (") + Str(i) + QStringLiteral(")fora do limite"));
    return Campos[size_t(i)];
}

// ============================================================ TInfConsulta

void TInfConsulta::Limpa() {
    Ok = false;
    CondWhere.Limpa();
    CamposConsulta.clear();
    OrderBy.clear();
    Tabelas.clear();
}

QString TInfConsulta::RecusaTabelas(int quantidade) {
    if (quantidade <= MaximoTabelas) return QString();
    return QStringLiteral("a consulta não pode ter mais de ") + Str(MaximoTabelas) +
           QStringLiteral(" tabelas: as letras de apelido vão de A a Z");
}

void TInfConsulta::AdicionaTabela(const TInfTabela& tabela) {
    // Asks about the count as it would be after the addition: with 26 tables present it asks for
    // 27 and is refused, because the last letter is Z, code 65 + 25 = 90.
    const QString recusa = RecusaTabelas(QuantidadeTabelas() + 1);
    if (!recusa.isEmpty()) throw std::length_error(recusa.toStdString());
    Tabelas.push_back(tabela);
    // Copying the table cleared its join, so the name is set on the stored copy. The push_back
    // above may move the whole vector, so a reference obtained earlier from ObtemTabela must not
    // be used after this call.
    Tabelas.back().Join.NomeTabela = tabela.NomeTabela;
}

const TInfTabela& TInfConsulta::ObtemTabela(int i) const {
    if (i < 0 || i >= QuantidadeTabelas())
        ForaDosLimites(QStringLiteral("indice da tabela na consulta (") + Str(i) + QStringLiteral(")fora dos limites"));
    return Tabelas[size_t(i)];
}

QString TInfConsulta::NomeTabela(int i) const { return ObtemTabela(i).NomeTabela; }

QString TInfConsulta::NomeTabelaPrincipal() const { return NomeTabela(0); }

// The comparison is case-sensitive. When a table is in the query twice, the second one cannot be
// reached by name, here or in the methods that build on this one.
int TInfConsulta::IndiceTabela(const QString& nome) const {
    for (int i = 0; i < QuantidadeTabelas(); ++i)
        if (Tabelas[size_t(i)].NomeTabela == nome) return i;
    return -1;
}

// Computed from the position and not read from Apelido, so it answers before AtribuiApelidos has
// run: index 2 gives code 67, "C".
QString TInfConsulta::LetraApelidoTabela(const QString& nome) const {
    return QString(QChar(char16_t(65 + IndiceTabela(nome))));
}

// Unlike LetraApelidoTabela, this returns the stored Apelido, which is empty for a table that has
// not been given its letter yet.
QString TInfConsulta::ApelidoTabela(const QString& nome) const {
    const int i = IndiceTabela(nome);
    return i < 0 ? nome : Tabelas[size_t(i)].Apelido;
}

void TInfConsulta::ListaTabelas(QStringList& lista, bool limpar) const {
    if (limpar) lista.clear();
    for (const TInfTabela& t : Tabelas) lista << t.NomeTabela;
}

// Starts at 1 because the first table is the one FROM names. The list is not cleared.
void TInfConsulta::ListaTabelasJoin(QStringList& lista) const {
    for (size_t i = 1; i < Tabelas.size(); ++i) lista << Tabelas[i].NomeTabela;
}

// Reads the stored Apelido, so the letters must be assigned beforehand; with an empty one the line
// would begin with the dot. It appends, which lets ListaCamposTabelas gather every table in one
// list.
void TInfConsulta::ListaCamposTabela(int i, QStringList& lista) const {
    const TInfTabela& t = ObtemTabela(i);
    for (const TCampo& c : t.Campos) lista << t.Apelido + QLatin1Char('.') + NomeSql(c.NomeCampo);
}

void TInfConsulta::ListaCamposTabelas(QStringList& lista) const {
    lista.clear();
    for (int i = 0; i < QuantidadeTabelas(); ++i) ListaCamposTabela(i, lista);
}

QString TInfConsulta::NomeSql(const QString& nome) {
    // An empty name stays empty; otherwise it would come out as a pair of double quotes.
    if (nome.isEmpty()) return nome;
    // No lower-case letter, and nothing that Firebird reads only between
    // quotes (a blank, a quote, an accented letter, a leading digit).
    bool nu = Rotinasgerais::TextoMaiusculo(nome) && nome.front().isLetter();
    // One unsuitable character is enough to require quotes: PEDIDO_1 stays bare, while Pedido is
    // quoted because Firebird would read it bare as PEDIDO.
    for (QChar c : nome) nu = nu && CaractereDeNomeRegular(c);
    if (nu) return nome;
    QString dentro = nome;
    dentro.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + dentro + QLatin1Char('"');
}

// Letters follow the position in Tabelas alone. The limit of 26 kept by AdicionaTabela is what
// holds them within A to Z.
void TInfConsulta::AtribuiApelidos() {
    for (size_t i = 0; i < Tabelas.size(); ++i) Tabelas[i].Apelido = QString(QChar(char16_t(65 + i)));
}

// Shares the checks of the const overload. Without std::as_const the call would pick this same
// method and recurse without end. Casting const away is valid because the object is not const when
// this overload is chosen.
TInfTabela& TInfConsulta::TabelaJoin(int i) { return const_cast<TInfTabela&>(std::as_const(*this).TabelaJoin(i)); }

const TInfTabela& TInfConsulta::TabelaJoin(int i) const {
    // Index 0 gets its own message since the first table is written by FROM and has nothing before
    // it to join. Indexes past the end are left to ObtemTabela.
    if (i < 1)
        ForaDosLimites(QStringLiteral("não pode haver join para a tabela índice ") + Str(i) +
                       QStringLiteral(" da consulta"));
    return ObtemTabela(i);
}

bool TInfConsulta::TemTipoJoin(int i) const { return TabelaJoin(i).Join.TemTipoJoin(); }

// The values are stored unchecked; LinhaJoin writes no word for a side or kind other than 0 or 1.
void TInfConsulta::DefineTipoJoin(int i, int lado, int tipo) {
    TInfJoin& join = TabelaJoin(i).Join;
    join.LEFT = lado;
    join.OUTER = tipo;
}

void TInfConsulta::AdicionaItemJoin(int i, const TItemJoin& item) { TabelaJoin(i).Join.AdicionaItem(item); }

void TInfConsulta::SubstituiItemJoin(int i, int k, const TItemJoin& item) {
    TabelaJoin(i).Join.SubstituiItem(k, item);
}

void TInfConsulta::ExcluiItemJoin(int i, int k) {
    // Called for its range check, as the indexing on the next line does none.
    ObtemTabela(i);
    Tabelas[size_t(i)].Join.ExcluiItem(k);
}

void TInfConsulta::ListaJoinTabela(int i, QStringList& lista) const {
    // The table is fetched before the list is cleared, so a bad index leaves the caller's list
    // intact.
    const TInfTabela& t = ObtemTabela(i);
    lista.clear();
    t.Join.ListaJoin(lista);
}

void TInfConsulta::MontaSqlJoins(QStringList& lista, bool usaApelidos) {
    for (size_t i = 1; i < Tabelas.size(); ++i) {
        TInfTabela& t = Tabelas[i];
        // Taken afresh on each writing, so the JOIN line follows the table's current name even if
        // it was changed after the table was added. This write is why the method is not const.
        t.Join.NomeTabela = t.NomeTabela;
        t.Join.MontaSqlJoin(lista, usaApelidos ? t.Apelido : QString(), usaApelidos);
    }
}

void TInfConsulta::MontaSqlWhere(QStringList& lista) const { CondWhere.MontaSqlWhere(lista); }

void TInfConsulta::MontaSqlWherePhp(QStringList& lista) const { CondWhere.MontaSqlWherePhp(lista); }

void TInfConsulta::AdicionaOrderBy(const QString& campo) {
    TInfOrderBy item;
    item.Campo = campo;
    OrderBy.push_back(item);
}

// Duplicates are accepted by AdicionaOrderBy, so a column added twice needs two calls to
// disappear. A text that is not in the list changes nothing.
void TInfConsulta::ExcluiOrderBy(const QString& campo) {
    auto it = std::find_if(OrderBy.begin(), OrderBy.end(), [&](const TInfOrderBy& o) { return o.Campo == campo; });
    if (it != OrderBy.end()) OrderBy.erase(it);
}

void TInfConsulta::LimpaOrderBy() { OrderBy.clear(); }

void TInfConsulta::ListaOrderBy(QStringList& lista, bool limpar) const {
    if (limpar) lista.clear();
    for (const TInfOrderBy& o : OrderBy) lista << o.Campo;
}

const TInfOrderBy& TInfConsulta::ObtemOrderBy(int i) const {
    if (i < 0 || i >= int(OrderBy.size())) ForaDosLimites(QStringLiteral("item pretendido está além do limite"));
    return OrderBy[size_t(i)];
}

QString TInfConsulta::ObtemTextoOrderBy(int i) const {
    if (i < 0 || i >= int(OrderBy.size())) return QString();
    return OrderBy[size_t(i)].Campo;
}

void TInfConsulta::MontaSqlOrderBy(QStringList& lista) const {
    if (OrderBy.empty()) return;
    QStringList campos;
    ListaOrderBy(campos, true);
    lista << QStringLiteral("ORDER BY ") + campos.join(QStringLiteral(", "));
}

QString TInfConsulta::TextoOrderBy() const {
    QStringList campos;
    for (const TInfOrderBy& o : OrderBy) {
        QString campo = o.Campo;
        const qsizetype ponto = campo.indexOf(QLatin1Char('.'));
        // Items with no dot, or with nothing before it, go through unchanged.
        if (ponto > 0) {
            const QString tabela = campo.left(ponto);
            campo.replace(tabela, ApelidoTabela(tabela));
        }
        campos << campo;
    }
    return QStringLiteral("ORDER BY ") + campos.join(QStringLiteral(", "));
}

// With B standing for CLIENTES, "B.NOME" becomes "CLIENTES.NOME": the cut at the first dot keeps
// the dot in the second part. The letters are matched against the stored Apelido, so
// AtribuiApelidos must have run first.
QString TInfConsulta::QualificaPorNome(const QString& referencia) const {
    const qsizetype ponto = referencia.indexOf(QLatin1Char('.'));
    if (ponto <= 0) return referencia;
    const QString letra = referencia.left(ponto);
    for (const TInfTabela& t : Tabelas)
        if (t.Apelido == letra) return NomeSql(t.NomeTabela) + referencia.mid(ponto);
    return referencia;
}

void TInfConsulta::MontaSql(QStringList& lista, bool comOrderBy, bool usaApelidos) {
    // Checked before the letters are assigned and the list is cleared, so a refusal leaves both
    // the model and the caller's list unchanged.
    if (!usaApelidos) {
        // Without letters a table named twice could not be told apart.
        for (size_t i = 0; i < Tabelas.size(); ++i)
            for (size_t j = i + 1; j < Tabelas.size(); ++j)
                if (Tabelas[i].NomeTabela == Tabelas[j].NomeTabela)
                    throw std::invalid_argument(
                        (QStringLiteral("a tabela ") + Tabelas[i].NomeTabela +
                         QStringLiteral(" está mais de uma vez na consulta: sem as letras de apelido o comando não "
                                        "pode ser escrito"))
                            .toStdString());
    }
    // Needed in both modes: with letters, FROM and the joins write them; without letters,
    // QualificaPorNome uses them to find the table each reference belongs to.
    AtribuiApelidos();
    lista.clear();

    if (usaApelidos) {
        CamposSelect.TextoSelect(lista);
    } else {
        // The translation goes into a temporary set of columns, so the model keeps its letters and
        // can be written again in either mode.
        TCamposSelect porNome;
        for (int i = 0; i < CamposSelect.Quantidade(); ++i) {
            TItemSelect item = CamposSelect.Item(i);
            item.Campo = QualificaPorNome(item.Campo);
            porNome.AdicionaCopia(item);
        }
        porNome.TextoSelect(lista);
    }

    const TInfTabela& principal = ObtemTabela(0);
    lista << QStringLiteral("FROM ") + NomeSql(principal.NomeTabela) +
                 (usaApelidos ? QLatin1Char(' ') + principal.Apelido : QString());

    MontaSqlJoins(lista, usaApelidos);

    if (usaApelidos) {
        MontaSqlWhere(lista);
    } else {
        TCondWhere porNome;
        // The loop variable is a copy on purpose: changing NomeCampo on a reference would
        // overwrite the letter in the stored condition.
        for (TItemWhere item : CondWhere.Itens) {
            item.NomeCampo = QualificaPorNome(item.NomeCampo);
            porNome.AdicionaItem(item);
        }
        porNome.MontaSqlWhere(lista);
    }

    // The test for items also covers writing by name, which would otherwise leave a bare "ORDER BY
    // " at the end of the command.
    if (comOrderBy && !OrderBy.empty()) {
        if (usaApelidos) {
            MontaSqlOrderBy(lista);
        } else {
            QStringList campos;
            for (const TInfOrderBy& o : OrderBy) campos << QualificaPorNome(o.Campo);
            lista << QStringLiteral("ORDER BY ") + campos.join(QStringLiteral(", "));
        }
    }
}

void TInfConsulta::ListaCampos(QStringList& lista, bool manterTabela) const {
    // A text without a dot comes through whole: indexOf gives -1, and -1 + 1 starts the cut at 0.
    // The lines are appended to whatever the list already holds.
    for (const QString& campo : CamposConsulta)
        lista << (manterTabela ? campo : campo.mid(campo.indexOf(QLatin1Char('.')) + 1));
}

// Each column has its own line with a comma after every one but the last, so three columns give
// four lines counting "SELECT ".
void TInfConsulta::MontaSqlSelectCampos(QStringList& lista) const {
    if (CamposConsulta.isEmpty()) return;
    lista << QStringLiteral("SELECT ");
    for (qsizetype i = 0; i < CamposConsulta.size(); ++i)
        lista << CamposConsulta[i] + (i + 1 < CamposConsulta.size() ? QStringLiteral(", ") : QString());
}

void TInfConsulta::ListaCamposPesquisa(QStringList& lista) const { lista << CamposConsulta; }
