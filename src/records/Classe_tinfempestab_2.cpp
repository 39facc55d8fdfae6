#include "records/Classe_tinfempestab_2.h"

#include "records/TInfEstab.h"
#include "text/TextoNaJanela.h"

#include <QHeaderView>
#include <QTableWidget>

const records::Colunas<TInfEstab_2>& TInfEstab_2::Colunas() {
    using T = TInfEstab_2;
    // The twenty establishment texts in member order; the column each one is
    // read from is given by the loader.
    static const records::Colunas<T> c{
        {"CODIGO", &T::CODIGO},
        {"CODEMPRESA", &T::CODEMPRESA},
        {"NOME", &T::NOME},
        {"CNPJ", &T::CNPJ},
        {"INSCRICAOESTADUAL", &T::INSCRICAOESTADUAL},
        {"INSCRICAOMUNICIPAL", &T::INSCRICAOMUNICIPAL},
        {"nome", &T::nome},
        {"cnpj", &T::cnpj},
        {"LOGRADOURO", &T::LOGRADOURO},
        {"NUMERO", &T::NUMERO},
        {"COMPLEMENTO", &T::COMPLEMENTO},
        {"BAIRRO", &T::BAIRRO},
        {"DISTRITO", &T::DISTRITO},
        {"MUNICIPIO", &T::MUNICIPIO},
        {"CEP", &T::CEP},
        {"UF", &T::UF},
        {"EMAIL", &T::EMAIL},
        {"FAX", &T::FAX},
        {"FONE", &T::FONE},
        {"REFERENCIA", &T::REFERENCIA},
    };
    return c;
}

TInfEstab_2& TInfEstab_2::Copia(const TInfEstab_2& o) {
    if (this == &o) return *this;
    ok = o.ok;
    records::CopiaColunas(*this, o, Colunas());
    nome = o.NOME;
    cnpj = o.CNPJ;
    Exercicios = o.Exercicios;
    Empresa = o.Empresa;
    OrdServ1 = o.OrdServ1;
    OrdServ2 = o.OrdServ2;
    return *this;
}

namespace {
// The establishment's own columns are those of TInfEstab: it loads them and
// builds the address; this record takes them over field by field.
void CopiaCampos(const TInfEstab& de, TInfEstab_2& para) {
    para.CODIGO = de.CODIGO;
    para.CODEMPRESA = de.CODEMPRESA;
    para.NOME = de.NOME;
    para.CNPJ = de.CNPJ;
    para.INSCRICAOESTADUAL = de.INSCRICAOESTADUAL;
    para.INSCRICAOMUNICIPAL = de.INSCRICAOMUNICIPAL;
    para.nome = de.nome;
    para.cnpj = de.cnpj;
    para.LOGRADOURO = de.LOGRADOURO;
    para.NUMERO = de.NUMERO;
    para.COMPLEMENTO = de.COMPLEMENTO;
    para.BAIRRO = de.BAIRRO;
    para.DISTRITO = de.DISTRITO;
    para.MUNICIPIO = de.MUNICIPIO;
    para.CEP = de.CEP;
    para.UF = de.UF;
    para.EMAIL = de.EMAIL;
    para.FAX = de.FAX;
    para.FONE = de.FONE;
    para.REFERENCIA = de.REFERENCIA;
}
}  // namespace

bool TInfEstab_2::CarregaDados(const fb::Query& q) {
    TInfEstab estab;
    estab.CarregaDados(q);
    CopiaCampos(estab, *this);
    ok = true;
    return ok;
}

QString TInfEstab_2::TextoEndereco() const {
    TInfEstab estab;
    estab.LOGRADOURO = LOGRADOURO;
    estab.NUMERO = NUMERO;
    estab.COMPLEMENTO = COMPLEMENTO;
    estab.BAIRRO = BAIRRO;
    estab.MUNICIPIO = MUNICIPIO;
    estab.UF = UF;
    return estab.TextoEndereco();
}

void TInfEstab_2::Descreve(QStringList& linhas) const {
    linhas << QStringLiteral("EMPRESA") << QString();
    Empresa.Descreve(linhas);
    linhas << QString() << QStringLiteral("ESTABELECIMENTO") << QString();
    for (const auto& c : Colunas())
        linhas << QString::fromLatin1(c.coluna).leftJustified(21, QLatin1Char(' ')) + QLatin1Char('=') +
                      records::TextoCampo(*this, c);
    linhas << QString();
    for (const TInfExerc& e : Exercicios) linhas << e.DescreveEmLinha();
}

void TInfEstab_2::MostraDados() const {
    QStringList l;
    Descreve(l);
    records::MostraTexto(records::TextoDasLinhas(l));
}

void TInfEstab_2::MostraGrade(QTableWidget* grade) const {
    grade->clear();
    grade->setColumnCount(3);
    grade->setColumnWidth(0, 160);
    grade->setColumnWidth(1, 160);
    grade->setColumnWidth(2, 400);
    grade->verticalHeader()->setDefaultSectionSize(18);
    grade->setRowCount(1);
    int linha = 0;
    auto poe = [&](const QString& a, const QString& b, const QString& c) {
        if (linha >= grade->rowCount()) grade->setRowCount(linha + 1);
        grade->setItem(linha, 0, new QTableWidgetItem(text::TextoParaJanela(a)));
        grade->setItem(linha, 1, new QTableWidgetItem(text::TextoParaJanela(b)));
        grade->setItem(linha, 2, new QTableWidgetItem(text::TextoParaJanela(c)));
        ++linha;
    };
    poe(QStringLiteral("EMPRESA"), QStringLiteral("CODIGO"), Empresa.codigo);
    poe(QString(), QStringLiteral("fantasia"), Empresa.fantasia);
    poe(QString(), QStringLiteral("cnpj_matriz"), Empresa.cnpj_matriz);
    poe(QStringLiteral("ESTABELECIMENTO"), QStringLiteral("CODIGO"), CODIGO);
    poe(QString(), QStringLiteral("NOME"), NOME);
    poe(QString(), QStringLiteral("CNPJ"), CNPJ);
    poe(QString(), QStringLiteral("INSCRICAO ESTADUAL"), INSCRICAOESTADUAL);
    poe(QString(), QStringLiteral("LOGRADOURO"), LOGRADOURO);
    poe(QString(), QStringLiteral("NUMERO"), NUMERO);
    poe(QString(), QStringLiteral("COMPLEMENTO"), COMPLEMENTO);
    for (const TInfExerc& e : Exercicios) {
        poe(QStringLiteral("EXERCICIO"), QStringLiteral("COD. ESTAB."), e.CODESTAB);
        poe(QString(), QStringLiteral("DESCRIÇÃO"), e.DESCRICAO);
        poe(QString(), QStringLiteral("DATA INICIO"), e.DATAINICIO);
        poe(QString(), QStringLiteral("DATA FIM"), e.DATAFIM);
    }
}
