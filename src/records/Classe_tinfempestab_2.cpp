#include "records/Classe_tinfempestab_2.h"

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

bool TInfEstab_2::CarregaDados(const fb::Query& q) {
    auto campo = [&q](const char* coluna) { return q.FieldByName(QString::fromLatin1(coluna)).AsString(); };
    ok = true;
    CODIGO = campo("CODIGO");
    CODEMPRESA = campo("CODEMPRESA");
    NOME = campo("NOME");
    CNPJ = campo("CNPJ");
    INSCRICAOESTADUAL = campo("INSCRICAO");
    INSCRICAOMUNICIPAL.clear();
    nome = NOME;
    cnpj = CNPJ;
    LOGRADOURO = campo("END_LOGRAD_TIPO").trimmed() + QStringLiteral(", ") + campo("END_LOGRAD_NOME");
    NUMERO = campo("END_NUMERO");
    COMPLEMENTO = campo("END_COMPLEM");
    BAIRRO = campo("END_BAIRRO");
    DISTRITO = campo("END_DISTRITO");
    MUNICIPIO = campo("END_MUNICIPIO");
    CEP = campo("END_CEP");
    UF = campo("END_UF");
    EMAIL.clear();
    FAX.clear();
    FONE.clear();
    REFERENCIA.clear();
    return ok;
}

QString TInfEstab_2::TextoEndereco() const {
    QString t = LOGRADOURO.trimmed();
    for (const QString* s : {&NUMERO, &COMPLEMENTO, &BAIRRO})
        if (!s->isEmpty()) t += QStringLiteral(", ") + s->trimmed();
    if (!MUNICIPIO.isEmpty()) {
        t += QStringLiteral(", ") + MUNICIPIO.trimmed();
        if (!UF.isEmpty()) t += QStringLiteral(" - ") + UF.trimmed();
    }
    return t;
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
        grade->setItem(linha, 0, new QTableWidgetItem(a));
        grade->setItem(linha, 1, new QTableWidgetItem(b));
        grade->setItem(linha, 2, new QTableWidgetItem(c));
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
