/*
 * Turns the note held in memory into printable texts, keyed by the designer names of the report's
 * labels. The page header is built in one pass into a map, while item columns and transport boxes
 * are answered one at a time. Header records are read through PegaVlrCpo, where a name the record
 * lacks prints as "NaoPrevistos: <name>"; items, duplicates and transport go through PegaValor,
 * which answers an empty text instead. The functions keep no state of their own, so they can run
 * in any order once the note is filled.
 */
#include "tools/xmlview/TRelDanfeTextos.h"

#include "common/Rotinasgerais.h"
#include "tools/xmlview/Geralquindaral.h"
#include "tools/xmlview/TNfeMem.h"
#include "tools/xmlview/TXmlNfeDet.h"

#include <utility>

namespace quindaral::reldanfe {

namespace {

// A CNPJ grouped, or the CPF as held when the CNPJ is empty.
QString CnpjOuCpf(TXmlBaseTxt2& r) {
    const QString cnpj = r.PegaVlrCpo(QStringLiteral("CNPJ"));
    return cnpj.isEmpty() ? r.PegaVlrCpo(QStringLiteral("CPF")) : Rotinasgerais::FormataCnpj(cnpj);
}

// The value when it is not empty and does not start with "0", else the
// value of the IPI's taxed group.
QString ValorIpi(const TXmlBaseTxt2& ipi, const QString& direto, const QString& tributado) {
    // "0" is what ClearVlrCpos leaves in a field that got no value, so it counts as absent here.
    // "12,50" is returned as it stands, while "0" or an empty text makes the taxed group's field
    // answer.
    const QString v = ipi.PegaValor(direto);
    return !v.isEmpty() && !v.startsWith(QLatin1Char('0')) ? v : ipi.PegaValor(tributado);
}

struct CampoTransporte {
    const char* rotulo;
    bool volume;  // from the volumes' record, else from the transport's
    const char* campo;
};

// The row order is the order RotulosTransporte gives. Label names must stay unique, because the
// search stops at the first match; field names may be in either case, since PegaValor folds them.
constexpr CampoTransporte kTransporte[] = {
    {"QRLabel98", false, "XNOME"},       {"QRLabel100", false, "MODFRETE"},  {"QRLabel158", false, "VEIC_RNTC"},
    {"QRLabel159", false, "VEIC_PLACA"}, {"QRLabel160", false, "VEIC_UF"},   {"QRLabel105", false, "CNPJ"},
    {"QRLabel107", false, "XENDER"},     {"QRLabel111", false, "XMUN"},      {"QRLabel113", false, "UF"},
    {"QRLabel163", false, "IE"},         {"QRLabel109", true, "qVol"},       {"QRLabel116", true, "esp"},
    {"QRLabel161", true, "marca"},       {"QRLabel162", true, "nVol"},       {"QRLabel120", true, "pesoB"},
    {"QRLabel122", true, "pesoL"},
};

}  // namespace

// Rounds up: 24 items give (24 + 23) / 24 = 1 page, 25 give 48 / 24 = 2. The separate case keeps
// one page for a note without items.
int Folhas(int qtdeItens) { return qtdeItens <= 0 ? 1 : (qtdeItens + LinhasPorFolha - 1) / LinhasPorFolha; }

// Cuts the stamp by position: in "2014-05-07T10:20:30-03:00" the first 10 characters are the date,
// the "T" at index 10 is skipped and the 8 from index 11 are the time, so the zone is dropped. A
// stamp without a time part leaves that part empty.
QString TextoProtocolo(const QString& nProt, const QString& dhRecbto) {
    return nProt + QStringLiteral(" - ") + DataXmlTexto(dhRecbto.left(10)) + QLatin1Char(' ') + dhRecbto.mid(11, 8);
}

// TextosCabecalho relies on there being exactly three lines in this order, since the line's
// position becomes the last digit of the label name.
QStringList TextosDuplicata(const QString& nDup, const QString& dVenc, const QString& vDup) {
    return {QStringLiteral("Numero: ") + nDup, QStringLiteral("Venc.:  ") + dVenc, QStringLiteral("Valor:  ") + vDup};
}

QHash<QString, QString> TextosCabecalho(TNfeMem& nota) {
    QHash<QString, QString> t;
    auto& ide = nota.Ide;
    // Takes the record by non-const reference because PegaVlrCpo is not const; that is also why
    // the whole note comes in non-const.
    const auto v = [](TXmlBaseTxt2& r, const char* nome) { return r.PegaVlrCpo(QLatin1String(nome)); };

    t[QStringLiteral("QRLabel4")] = t[QStringLiteral("QRLabel17")] = v(ide, "nNF");
    t[QStringLiteral("QRLabel24")] = v(ide, "natOp");
    t[QStringLiteral("QRLabel40")] = v(ide, "dEmi");
    t[QStringLiteral("QRLabel42")] = v(ide, "dSaiEnt");
    t[QStringLiteral("QRLabel142")] = v(ide, "hSaiEnt");
    t[QStringLiteral("QRLabel16")] = v(ide, "tpNF");
    t[QStringLiteral("QRLabel18")] = t[QStringLiteral("QRLabel5")] = QStringLiteral("Série ") + v(ide, "serie");

    t[QStringLiteral("QRLabel21")] = v(nota.InfProt, "chNFe");
    t[QStringLiteral("QRLabel27")] = TextoProtocolo(v(nota.InfProt, "nProt"), v(nota.InfProt, "dhRecbto"));

    auto& emi = nota.Emit;
    t[QStringLiteral("QRLabel32")] = v(emi, "IE");
    t[QStringLiteral("QRLabel141")] = v(emi, "IEST");
    // Kept in a variable because the receipt memo below prints the same document number.
    const QString cnpjEmit = CnpjOuCpf(emi);
    t[QStringLiteral("QRLabel31")] = cnpjEmit;
    // The empty element leaves a blank line between the names and the address.
    t[QStringLiteral("QRMemo2")] = QStringList{v(emi, "XNOME"), v(emi, "XFANT"), QString(), emi.TextoEnderecoCompleto(),
                                               v(emi, "XMUN") + QStringLiteral(" - ") + v(emi, "UF")}
                                       .join(QLatin1Char('\n'));

    auto& dest = nota.Dest;
    t[QStringLiteral("QRLabel39")] = CnpjOuCpf(dest);
    t[QStringLiteral("QRLabel36")] = v(dest, "XNOME");
    t[QStringLiteral("QRLabel48")] = dest.TextoEndereco();
    t[QStringLiteral("QRLabel46")] = v(dest, "XBAIRRO");
    t[QStringLiteral("QRLabel44")] = v(dest, "CEP");
    t[QStringLiteral("QRLabel124")] = v(dest, "XMUN");
    t[QStringLiteral("QRLabel52")] = v(dest, "UF");
    t[QStringLiteral("QRLabel123")] = v(dest, "IE");
    t[QStringLiteral("QRLabel140")] = v(dest, "FONE");

    auto& tot = nota.TotIcms;
    // Each pair is a label and the field of the totals record it prints; a misspelt field would
    // show its "NaoPrevistos: ..." text in the box.
    const std::pair<const char*, const char*> totais[] = {
        {"QRLabel65", "VBC"},    {"QRLabel66", "VICMS"},  {"QRLabel67", "VBCST"},   {"QRLabel68", "VST"},
        {"QRLabel69", "VII"},    {"QRLabel72", "VPIS"},   {"QRLabel73", "VPROD"},   {"QRLabel79", "VFRETE"},
        {"QRLabel80", "VSEG"},   {"QRLabel85", "VDESC"},  {"QRLabel86", "VOUTRO"},  {"QRLabel87", "VIPI"},
        {"QRLabel91", "VTOTTRIB"}, {"QRLabel93", "VCOFINS"}, {"QRLabel95", "VNF"},
    };
    for (const auto& [rotulo, campo] : totais) t[QLatin1String(rotulo)] = v(tot, campo);
    // These labels get an empty text but still have their keys, so code that walks the map meets
    // them too.
    for (const char* vazio : {"QRLabel70", "QRLabel71", "QRLabel90"}) t[QLatin1String(vazio)] = QString();

    t[QStringLiteral("QRMemo1")] =
        QStringLiteral("RECEBEMOS DE ") + v(emi, "XNOME") + QStringLiteral(", CNPJ/CPF ") + cnpjEmit +
        QStringLiteral(", OS PRODUTOS E/OU SERVIÇOS CONSTANTES DA NOTA FISCAL ELETRONICA ABAIXO INDICADA: ") +
        QLatin1Char('\n') + QStringLiteral(" EMISSÃO: ") + v(ide, "dEmi") + QStringLiteral("; VALOR TOTAL: ") +
        v(tot, "VNF") + QStringLiteral("; DESTINATÁRIO: ") + v(dest, "XNOME") +
        QStringLiteral("; ENDEREÇO DO DESTINATÁRIO: ") + dest.TextoEnderecoCompleto();

    // The slots, then the duplicates no slot holds, one line each.
    QStringList complementares;
    const int dups = nota.Duplicatas.Quantidade();
    // Runs to the larger of 8 and the number of duplicates. With 3 duplicates, slots 4 to 8 are
    // still written, as blanks; with 10, numbers 9 and 10 go to the complementary lines.
    for (int n = 1; n <= SlotsDuplicata || n <= dups; ++n) {
        // Three empty lines by default, so that at(l) below is in range for a slot without a
        // duplicate.
        QStringList linhas{QString(), QString(), QString()};
        if (n <= dups) {
            // Slots count from 1 and the list from 0; the test above keeps the index inside the
            // list, where Elemento would otherwise raise.
            const TXmlTxtCobDup2* d = nota.Duplicatas.Elemento(n - 1);
            linhas = TextosDuplicata(d->PegaValor(QStringLiteral("nDup")), d->PegaValor(QStringLiteral("dVenc")),
                                     d->PegaValor(QStringLiteral("vDup")));
        }
        // Past the slots the loop goes on only while n <= dups, so the lines are filled here.
        if (n > SlotsDuplicata) {
            complementares.append(linhas.join(QStringLiteral("  ")));
            continue;
        }
        // Slot 1 gives "QRLabelDp011" to "QRLabelDp013" and slot 8 ends at "QRLabelDp083". The
        // names stay this regular only while the slot number has one digit.
        for (int l = 0; l < 3; ++l) t[QStringLiteral("QRLabelDp0%1%2").arg(n).arg(l + 1)] = linhas.at(l);
    }
    t[QStringLiteral("InfComplementares")] = complementares.join(QLatin1Char('\n'));
    return t;
}

// Field names match in either case, so "orig" finds the general ICMS record's "ORIG". A column
// outside 0..13 gives an empty text.
QString TextoColunaItem(const TXmlNfeDet& item, int coluna) {
    const auto prod = [&](const char* nome) { return item.Prod.PegaValor(QLatin1String(nome)); };
    const auto icms = [&](const char* nome) { return item.IcmsGeral.PegaValor(QLatin1String(nome)); };
    switch (coluna) {
        case 0: return prod("cProd");
        case 1: return prod("xProd");
        case 2: return prod("NCM");
        case 3: {
            // A Simples Nacional item has its CSOSN where the others have CST.
            const QString csosn = icms("CSOSN");
            // An unfilled CSOSN reads "0", hence the second test. Origin "0" with CST "00" prints
            // "000"; origin "0" with CSOSN "102" prints "0102".
            return icms("orig") + (csosn.isEmpty() || csosn == QLatin1String("0") ? icms("CST") : csosn);
        }
        case 4: return prod("CFOP");
        case 5: return prod("uCom");
        case 6: return prod("qCom");
        case 7: return prod("vUnCom");
        case 8: return prod("vProd");
        case 9: return icms("VBC");
        case 10: return icms("VICMS");
        case 11: return ValorIpi(item.Ipi, QStringLiteral("vIPI"), QStringLiteral("IPITrib_vIPI"));
        case 12: return icms("PICMS");
        case 13: return ValorIpi(item.Ipi, QStringLiteral("pIPI"), QStringLiteral("IPITrib_pIPI"));
        default: return QString();
    }
}

QString TextoTransporte(const TNfeMem& nota, const QString& rotulo) {
    for (const CampoTransporte& c : kTransporte) {
        if (rotulo != QLatin1String(c.rotulo)) continue;
        // The cast gives both branches the common base type; without it the two record classes
        // have no common type for the conditional.
        const TXmlBaseTxt2& r = c.volume ? static_cast<const TXmlBaseTxt2&>(nota.TranspVol) : nota.Transp;
        const QString valor = r.PegaValor(QLatin1String(c.campo));
        // Only this box has a second source: a carrier without CNPJ shows its CPF.
        if (rotulo == QLatin1String("QRLabel105") && valor.isEmpty()) return r.PegaValor(QStringLiteral("CPF"));
        return valor;
    }
    return QString();
}

// Built from the table TextoTransporte searches, so a new row reaches both functions at once.
QStringList RotulosTransporte() {
    QStringList r;
    for (const CampoTransporte& c : kTransporte) r.append(QLatin1String(c.rotulo));
    return r;
}

}  // namespace quindaral::reldanfe
