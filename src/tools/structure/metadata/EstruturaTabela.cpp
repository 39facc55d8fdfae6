#include "tools/structure/metadata/EstruturaTabela.h"

#include "common/Rotinasgerais.h"
#include "tools/structure/metadata/MontaSqlMetadados.h"
#include "tools/structure/metadata/TiposCampo.h"
#include "ui/Dialogs.h"
#include "text/TextoNaJanela.h"

#include <QTableWidget>
#include <QTextStream>

namespace pranchelo {

using Rotinasgerais::Str;
using Rotinasgerais::Trim;

TListaCampos ListaCamposChavePrimaria;

namespace {

[[noreturn]] void ForaDoLimite(int i, size_t quantidade) {
    throw ErroRotinas(QStringLiteral("indice de elemento (") + Str(i) + QStringLiteral(") fora do limite ") +
                      Str(int64_t(quantidade)));
}

template <class T>
T& Elemento(std::vector<T>& lista, int i) {
    if (i < 0 || size_t(i) >= lista.size()) ForaDoLimite(i, lista.size());
    return lista[size_t(i)];
}

// Binds the list's query to the database's default transaction, closed,
// with an empty text.
void Liga(std::unique_ptr<fb::Query>& qr, fb::Database& db) {
    if (!qr || &qr->database() != &db) qr = std::make_unique<fb::Query>(db, &db.DefaultTransaction());
    qr->Close();
    qr->SQL().clear();
}

QString Texto(const fb::Query& q, const char* coluna) { return q.FieldByName(QLatin1String(coluna)).AsString(); }

}  // namespace

// ------------------------------------------------------------------ TDomains

TDomains::TDomains() = default;
TDomains::~TDomains() = default;

void TDomains::CarregaDomains(fb::Database& db) {
    Liga(qr, db);
    qr->SQL() << QStringLiteral("SELECT") << QStringLiteral("A.RDB$FIELD_NAME nome,") << QStringLiteral("A.RDB$FIELD_TYPE,")
              << QStringLiteral("B.RDB$TYPE_NAME tipo,") << QStringLiteral("A.RDB$FIELD_LENGTH tam,")
              << QStringLiteral("A.RDB$FIELD_SCALE decimais,") << QStringLiteral("A.RDB$FIELD_SUB_TYPE,")
              << QStringLiteral("A.RDB$CHARACTER_LENGTH, ") << QStringLiteral("A.RDB$FIELD_PRECISION")
              << QStringLiteral("FROM RDB$FIELDS A") << QStringLiteral("LEFT OUTER JOIN RDB$TYPES B")
              << QStringLiteral("ON( B.RDB$TYPE = A.RDB$FIELD_TYPE AND B.RDB$FIELD_NAME = 'RDB$FIELD_TYPE')")
              << QStringLiteral("WHERE SUBSTRING( A.RDB$FIELD_NAME FROM 1 FOR 4 ) <> 'RDB$'")
              // The engine's own domains of other prefixes (SEC$, MON$) are
              // no user domains either.
              << QStringLiteral("AND COALESCE( A.RDB$SYSTEM_FLAG, 0 ) = 0");
    qr->Open();
    Lista.clear();
    Atual = nullptr;
    for (qr->First(); !qr->Eof(); qr->Next()) {
        TStutDomains d;
        d.nome = Trim(Texto(*qr, "nome"));
        d.tipo = Trim(Texto(*qr, "tipo"));
        d.tam = qr->FieldByName(QStringLiteral("tam")).AsInteger();
        d.decimais = qr->FieldByName(QStringLiteral("decimais")).AsInteger();
        d.precisao = qr->FieldByName(QStringLiteral("RDB$FIELD_PRECISION")).AsInteger();
        d.tamcaracter = qr->FieldByName(QStringLiteral("RDB$CHARACTER_LENGTH")).AsInteger();
        d.codigo = qr->FieldByName(QStringLiteral("RDB$FIELD_TYPE")).AsInteger();
        d.subtipo = qr->FieldByName(QStringLiteral("RDB$FIELD_SUB_TYPE")).AsInteger();
        Lista.push_back(d);
    }
    if (!Lista.empty()) Atual = &Lista.back();
}

QString TDomains::NomeDomain(int i) const {
    if (i < 0 || i >= Quantidade())
        throw ErroRotinas(QStringLiteral("erro em TDomains::NomeDomain: indice ultrapassa o limite"));
    return Lista[size_t(i)].nome;
}

TStutDomains& TDomains::PegaDomain(int i) {
    if (i < 0 || i >= Quantidade())
        throw ErroRotinas(QStringLiteral("erro em TDomains::PegaDomain: indice ultrapassa o limite"));
    return Lista[size_t(i)];
}

QString TDomains::TextoTipoDomain(const TStutDomains& d) {
    // CHAR and VARCHAR are declared in characters.
    const bool texto = d.codigo == 14 || d.codigo == 37;
    const int tamanho = texto && d.tamcaracter > 0 ? d.tamcaracter : d.tam;
    return TextoTipoFirebird(d.codigo, d.subtipo, d.precisao, d.decimais, tamanho, d.tipo, QString());
}

QString TDomains::TextoCreateDomain(int i) {
    Atual = &PegaDomain(i);
    return QStringLiteral("CREATE DOMAIN ") + Atual->nome + QStringLiteral(" AS ") + TextoTipoDomain(*Atual) +
           QLatin1Char(';');
}

// ------------------------------------------------------- TCamposChaveEstrang

TCamposChaveEstrang::TCamposChaveEstrang() = default;
TCamposChaveEstrang::~TCamposChaveEstrang() = default;

void TCamposChaveEstrang::CarregaChavesEstrangeiras(fb::Database& db) {
    Liga(qr, db);
    qr->SQL() << QStringLiteral("select") << QStringLiteral("A.RDB$RELATION_NAME tabela1,")
              << QStringLiteral("A.RDB$INDEX_NAME indice1,") << QStringLiteral("C.RDB$FIELD_NAME campo1,")
              << QStringLiteral("B.RDB$RELATION_NAME tabela2,") << QStringLiteral("A.RDB$FOREIGN_KEY indice2,")
              << QStringLiteral("D.RDB$FIELD_NAME campo2") << QStringLiteral("from RDB$INDICES A")
              << QStringLiteral("LEFT OUTER JOIN RDB$INDICES B") << QStringLiteral("ON( B.RDB$INDEX_NAME = A.RDB$FOREIGN_KEY )")
              << QStringLiteral("LEFT OUTER JOIN RDB$INDEX_SEGMENTS C")
              << QStringLiteral("ON( C.RDB$INDEX_NAME = A.RDB$INDEX_NAME )")
              << QStringLiteral("LEFT OUTER JOIN RDB$INDEX_SEGMENTS D")
              << QStringLiteral("ON( D.RDB$INDEX_NAME = A.RDB$FOREIGN_KEY )")
              << QStringLiteral("WHERE A.RDB$FOREIGN_KEY IS NOT NULL");
    qr->Open();
    Lista.clear();
    Atual = nullptr;
    for (qr->First(); !qr->Eof(); qr->Next())
        Lista.push_back({Trim(Texto(*qr, "tabela1")), Trim(Texto(*qr, "indice1")), Trim(Texto(*qr, "campo1")),
                         Trim(Texto(*qr, "tabela2")), Trim(Texto(*qr, "indice2")), Trim(Texto(*qr, "campo2"))});
    if (!Lista.empty()) Atual = &Lista.back();
    MostraChavesEstrangeiras();
}

QString TCamposChaveEstrang::TextoChavesEstrangeiras() const {
    QStringList linhas;
    int n = 0;
    for (const TCmdChaveEstrag& c : Lista)
        linhas << Str(++n) + QStringLiteral("| ") + c.tabela1 + QStringLiteral(" | ") + c.indice1 + QStringLiteral(" | ") +
                      c.campo1 + QStringLiteral(" | ") + c.tabela2 + QStringLiteral(" | ") + c.indice2 +
                      QStringLiteral(" | ") + c.campo2 + QStringLiteral(" | ");
    return linhas.join(QLatin1Char('\n'));
}

void TCamposChaveEstrang::MostraChavesEstrangeiras() const { ui::ShowMessage(TextoChavesEstrangeiras()); }

// --------------------------------------------------------------- TEstrubTabIb

void TEstrubTabIb::Limpa() {
    Campos.clear();
    ChavesEstrang.clear();
    Indices.clear();
    ChavePrimaria.clear();
}

TInfCampoIb& TEstrubTabIb::Campo(int i) { return Elemento(Campos, i); }
TInfChaveEstrang& TEstrubTabIb::ChaveEstrang(int i) { return Elemento(ChavesEstrang, i); }
TInfIndiceSec& TEstrubTabIb::Indice(int i) { return Elemento(Indices, i); }

void TEstrubTabIb::AbreCamposTabelaIb(fb::Query& qr, const QString& tabela, const QString& ordem) {
    qr.Close();
    MontaSqlCamposTabela(qr.SQL(), tabela, ordem);
    qr.Open();
}

namespace {

// The trimmed field names of an index, in position order, joined by ", ".
QString CamposDoIndice(fb::Query& q, const QString& indice) {
    q.Close();
    MontaSqlCamposIndice(q.SQL(), indice);
    q.Open();
    QStringList campos;
    for (q.First(); !q.Eof(); q.Next()) campos << Trim(Texto(q, "RDB$FIELD_NAME"));
    q.Close();
    return campos.join(QStringLiteral(", "));
}

}  // namespace

void TEstrubTabIb::ObtemEstruturaTabelaIb(fb::Query& qr, const QString& tabela) {
    NomeTab = tabela;
    fb::Query trabalho(qr.database(), &qr.transaction());

    AbreCamposTabelaIb(qr, tabela, QString());
    TInfCampoIb campo;
    for (qr.First(); !qr.Eof(); qr.Next()) {
        campo.CarregaDados(qr);
        AdicionaCampo(campo);
    }
    qr.Close();

    MontaSqlSegmentosIndice(qr.SQL(), tabela);
    qr.Open();
    for (qr.First(); !qr.Eof(); qr.Next()) {
        if (!ChavePrimaria.isEmpty()) ChavePrimaria += QStringLiteral(", ");
        ChavePrimaria += Trim(Texto(qr, "RDB$FIELD_NAME"));
    }
    qr.Close();

    MontaSqlChavesEstrangTabela(qr.SQL(), tabela);
    qr.Open();
    TInfChaveEstrang chave;
    for (qr.First(); !qr.Eof(); qr.Next()) {
        chave.Limpa();
        chave.NomeTab = Trim(Texto(qr, "RDB$RELATION_NAME"));
        chave.NomeIndice = Trim(Texto(qr, "RDB$INDEX_NAME"));
        chave.IdIndice = Trim(Texto(qr, "RDB$INDEX_ID"));
        chave.NomeIndFk = Trim(Texto(qr, "RDB$FOREIGN_KEY"));
        trabalho.Close();
        MontaSqlIndice(trabalho.SQL(), chave.NomeIndFk);
        trabalho.Open();
        if (!trabalho.Eof()) chave.TabExtrang = Trim(Texto(trabalho, "RDB$RELATION_NAME"));
        trabalho.Close();
        chave.CampoChave = CamposDoIndice(trabalho, chave.NomeIndice);
        chave.CampoExtrang = CamposDoIndice(trabalho, chave.NomeIndFk);
        AdicionaChaveEstrang(chave);
    }
    qr.Close();

    MontaSqlIndicesTabela(qr.SQL(), tabela);
    qr.Open();
    TInfIndiceSec indice;
    QStringList campos;
    const auto fecha = [&] {
        if (indice.NomeIndice.isEmpty()) return;
        indice.Campos = campos.join(QStringLiteral(", "));
        AdicionaIndice(indice);
        indice.Limpa();
        campos.clear();
    };
    for (qr.First(); !qr.Eof(); qr.Next()) {
        const QString nome = Trim(Texto(qr, "NOME_INDICE"));
        if (nome != indice.NomeIndice) {
            fecha();
            indice.NomeIndice = nome;
        }
        campos << Trim(Texto(qr, "CAMPO_INDICE"));
    }
    fecha();
    qr.Close();
}

void TEstrubTabIb::DescreveCampos(QStringList& linhas) const {
    for (const TInfCampoIb& c : Campos) linhas << c.Descreve();
}

namespace {
QString Recuo(int nivel) { return Rotinasgerais::RepeteCaractere(QLatin1Char(' '), 4 * nivel); }
}  // namespace

void TEstrubTabIb::TextoCppCamposTabela(QStringList& linhas, int nivel) const {
    for (size_t i = 0; i < Campos.size(); ++i)
        linhas << Campos[i].TextoCpp(nivel) + (i + 1 < Campos.size() ? QStringLiteral(", ") : QString()) +
                      QStringLiteral("\" );");
}

void TEstrubTabIb::TextoCppCriaTabela(QStringList& linhas, int nivel) const {
    const QString ind = Recuo(nivel);
    linhas << QLatin1Char('\n') + ind + QStringLiteral("sq->SQL->Add( \"CREATE TABLE \"+nometab );");
    linhas << ind + QStringLiteral("sq->SQL->Add( \"(\" );");
    TextoCppCamposTabela(linhas, nivel);
    linhas << ind + QStringLiteral("sq->SQL->Add( \");\" );");
    linhas << ind + QStringLiteral("sq->ExecQuery();");
    if (!ChavePrimaria.isEmpty()) {
        linhas << QString();
        linhas << ind + QStringLiteral("sq->SQL->Clear();");
        linhas << ind + QStringLiteral("sq->SQL->Add( \"ALTER TABLE \"+nometab+\" ADD PRIMARY KEY ( ") +
                      Trim(ChavePrimaria) + QStringLiteral(" )\" );");
        linhas << ind + QStringLiteral("sq->ExecQuery();");
        if (ChavePrimaria == QLatin1String("CODIGO"))
            linhas << QString() << QStringLiteral("        CriaGenerator_Procedure2( sq, nometab );")
                   << QStringLiteral("        tr->Commit();") << QStringLiteral("        tr->StartTransaction();");
    }
    linhas << QString();
}

void TEstrubTabIb::TextoSqlCriaTabela(QStringList& linhas, int) const {
    linhas << QLatin1Char('\n') + QStringLiteral("CREATE TABLE ") + NomeTab;
    linhas << QStringLiteral("(");
    for (size_t i = 0; i < Campos.size(); ++i)
        linhas << Campos[i].TextoSql() + (i + 1 < Campos.size() ? QStringLiteral(", ") : QString());
    linhas << QStringLiteral(")");
    if (!ChavePrimaria.isEmpty())
        linhas << QString()
               << QStringLiteral("ALTER TABLE ") + NomeTab + QStringLiteral(" ADD PRIMARY KEY ( ") + Trim(ChavePrimaria) +
                      QStringLiteral(" )");
    linhas << QString();
}

void TEstrubTabIb::TextoCppChavesEstrang(QStringList& linhas, int nivel) const {
    for (const TInfChaveEstrang& c : ChavesEstrang)
        linhas << Recuo(nivel) + QStringLiteral("sq->SQL->Add( \"") + c.TextoSqlCriaChaveEstrang() + QStringLiteral("\" );");
}

void TEstrubTabIb::TextoCppIndices(QStringList& linhas, int nivel) const {
    for (const TInfIndiceSec& i : Indices)
        linhas << Recuo(nivel) + QStringLiteral("sq->SQL->Add( \"") + i.TextoSqlCriaIndice(NomeTab) +
                      QStringLiteral("\" );");
}

void TEstrubTabIb::GravaCamposCppArquivo(QTextStream& arquivo) const {
    QStringList linhas;
    TextoCppCamposTabela(linhas, 1);
    for (const QString& l : linhas) arquivo << l << '\n';
}

void TEstrubTabIb::PreencheGradeEstrutura(QTableWidget* grade) const {
    grade->clearContents();
    grade->setRowCount(1);
    grade->setColumnCount(20);
    static const struct {
        const char* titulo;
        int largura;
    } colunas[] = {{"POSICAO", 70},      {"TIPO", 70},         {"SUB TIPO", 70}, {"NOME DO CAMPO", 170},
                   {"NOME DO TIPO", 170}, {"APELIDO", 170},     {"TAMANHO", 70},  {"PRECISAO", 70},
                   {"numeric", 70},       {"caracter", 70},     {"date", 70},     {"time", 70},
                   {"tem_tam", 70},       {"has_subtype", 70}};
    for (int c = 0; c < 14; ++c) {
        grade->setItem(0, c, new QTableWidgetItem(text::TextoParaJanela(QString::fromLatin1(colunas[c].titulo))));
        grade->setColumnWidth(c, colunas[c].largura);
    }
    grade->setColumnCount(14);
    for (size_t i = 0; i < Campos.size(); ++i) {
        grade->setRowCount(int(i) + 2);
        Campos[i].PreencheLinhaGrade(grade, int(i) + 1);
    }
}

}  // namespace pranchelo
