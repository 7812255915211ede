#!/usr/bin/env python3
"""Writes the sample database's tables as CSV files into data/sample/.

The rows are synthesized from a fixed seed, so running the script again gives the same
files. The first line of each file names the columns as NAME:SQLTYPE; the program builds
one SQLite file per table from them (platform/DBTables.cpp, BuildSampleDatabase).
"""
import csv
import datetime
import os
import random

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "sample")


def write(name, columns, rows):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".csv"), "w", newline="", encoding="utf-8") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["%s:%s" % c for c in columns])
        for r in rows:
            w.writerow(["" if v is None else v for v in r])


def main():
    rnd = random.Random(20051201)

    animals = [("Angel Fish", 2, 2), ("Boa", 10, 8), ("Critters", 30, 20), ("House Cat", 10, 5),
               ("Ocelot", 40, 35), ("Parrot", 5, 5), ("Tetras", 2, 2), ("Goldfish", 3, 1),
               ("Iguana", 25, 12), ("Hamster", 4, 1)]
    write("animals.dbf", [("NAME", "VARCHAR(10)"), ("SIZE", "SMALLINT"), ("WEIGHT", "SMALLINT")], animals)

    words_a = ["Blue", "Coral", "Deep", "Island", "Ocean", "Reef", "Sun", "Tropic", "Wave", "Sea", "Harbor", "Lagoon"]
    words_b = ["Divers", "Sports", "Shop", "Adventures", "Supply", "Traders", "Outfitters", "Club", "Center", "Co."]
    customers = []
    used = set()
    for i in range(55):
        while True:
            name = "%s %s" % (rnd.choice(words_a), rnd.choice(words_b))
            if name not in used:
                used.add(name)
                break
        customers.append((1221 + i * 37, name))
    write("CUSTOMER.DB", [("CustNo", "INTEGER"), ("Company", "VARCHAR(30)")], customers)

    parts = []
    for i in range(60):
        parts.append((900 + i * 13, round(rnd.uniform(2.5, 480.0), 2)))
    write("PARTS.DB", [("PartNo", "INTEGER"), ("Cost", "CURRENCY")], parts)

    ship = ["UPS", "FedEx", "DHL", "US Mail", "Emery"]
    terms = ["FOB", "Net 30", "COD", "Prepaid"]
    pay = ["Credit", "Check", "Cash", "Visa", "AmEx", "MC", "COD"]
    orders = []
    items = []
    start = datetime.datetime(1988, 1, 1)
    for i in range(205):
        order_no = 1003 + i
        cust = rnd.choice(customers)[0]
        sale = start + datetime.timedelta(days=rnd.randrange(0, 5 * 365), hours=rnd.randrange(8, 18))
        emp = rnd.choice([2, 4, 5, 8, 9, 11, 12, 14, 15, 20, 24, 28, 29, 34])
        amount = round(rnd.uniform(0, 9000.0), 2) if rnd.random() > 0.05 else 0.0
        orders.append((order_no, cust, sale.strftime("%Y-%m-%d %H:%M:%S"), emp, rnd.choice(ship),
                       rnd.choice(terms), rnd.choice(pay), amount))
        for item_no in range(1, rnd.randrange(1, 7)):
            items.append((order_no, item_no, rnd.choice(parts)[0], rnd.randrange(1, 30),
                          rnd.choice([0, 0, 0, 5, 10, 15, 25])))
    write("ORDERS.DB", [("OrderNo", "INTEGER"), ("CustNo", "INTEGER"), ("SaleDate", "DATETIME"),
                        ("EmpNo", "INTEGER"), ("ShipVia", "VARCHAR(7)"), ("Terms", "VARCHAR(6)"),
                        ("PaymentMethod", "VARCHAR(7)"), ("AmountPaid", "CURRENCY")], orders)
    write("items.db", [("OrderNo", "INTEGER"), ("ItemNo", "INTEGER"), ("PartNo", "INTEGER"),
                       ("Qty", "INTEGER"), ("Discount", "FLOAT")], items)

    reservations = []
    for i in range(120):
        reservations.append((i + 1, rnd.choice(pay), round(rnd.uniform(50, 2500.0), 2)))
    write("RESERVAT.DB", [("ResNo", "INTEGER"), ("Pay_Method", "VARCHAR(7)"), ("Amt_Paid", "CURRENCY")], reservations)


if __name__ == "__main__":
    main()
